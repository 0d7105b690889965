// Joysticks 0 and 1: calibration, buttons and their edges, digital and
// keypad directions, raw positions, and the accumulating axis and hold
// values.
#include <cstdint>

#include "engine/qz_input.h"
#include "engine/qz_input_internal.h"
#include "engine/qz_system.h"
#include "platform/joystick.h"

JoystickStateRecord JoystickState;

namespace {

// Every query fills this one record, as the joystick service's callers share
// a single position record.
plat::JoystickReading gReading;

bool ValidJoy(int joy) { return joy >= 0 && joy < 2; }
bool ValidButton(int n) { return n >= 1 && n <= JoyButtonCount; }

bool Read(int joy) { return ValidJoy(joy) && plat::ReadJoystick(joy, gReading); }

bool ButtonDown(int n) { return n >= 1 && n <= 32 && (gReading.buttons >> (n - 1) & 1u) != 0; }

// -1, 0 or +1 from a position and its centre; the thresholds lie half a
// centre either side of it. `lowWins` picks which side a tie favours.
int Direction(uint32_t position, int centre, bool lowWins) {
  int64_t p = position;
  int64_t half = centre / 2;
  bool low = p <= half;
  bool high = p >= centre + half;
  if (lowWins) return low ? -1 : (high ? 1 : 0);
  return high ? 1 : (low ? -1 : 0);
}

// Moves a ramp towards d x 100 at `rate` per second, or back to 0 when d is
// 0, never past it.
float StepRamp(float ramp, int d, float rate) {
  float step = FrameDelta * rate;
  if (d != 0) {
    ramp += static_cast<float>(d) * rate * FrameDelta;
    if (ramp >= 100.0f) ramp = 100.0f;
    if (ramp <= -100.0f) ramp = -100.0f;
    return ramp;
  }
  if (ramp > 0.0f) {
    ramp -= step;
    if (ramp < 0.0f) ramp = 0.0f;
  }
  if (ramp < 0.0f) {
    ramp += step;
    if (ramp > 0.0f) ramp = 0.0f;
  }
  return ramp;
}

float StepHold(float meter, bool down, float rate) {
  if (!down) return 0.0f;
  meter += FrameDelta * rate;
  return meter >= 100.0f ? 100.0f : meter;
}

// Reads the joystick once and gives each of buttons 1 to 4 what `step`
// makes of it (step gets the pad and the button's index from 0); an
// unreadable joystick gives 0 for each and changes nothing.
template <typename Step>
void ForEachButton(int joy, int& r1, int& r2, int& r3, int& r4, Step step) {
  int* out[JoyButtonCount] = {&r1, &r2, &r3, &r4};
  bool ok = Read(joy);
  for (int i = 0; i < JoyButtonCount; ++i) *out[i] = ok ? step(JoystickState.pad[joy], i) : 0;
}

}  // namespace

namespace qzSystem {

void InitJoystick() {
  plat::JoystickConfigChanged();
  CalibrateJoystick();
  for (JoystickPad& pad : JoystickState.pad) pad = JoystickPad{};
}

void CalibrateJoystick() {
  for (int joy = 0; joy < 2; ++joy) {
    if (Read(joy)) {
      JoystickState.centreX[joy] = static_cast<int>(gReading.x);
      JoystickState.centreY[joy] = static_cast<int>(gReading.y);
    } else {
      // A stick plugged in later would read as pushed right and down for
      // good against a centre of 0; the nominal centre keeps it usable.
      JoystickState.centreX[joy] = static_cast<int>(plat::JoystickNominalCentre);
      JoystickState.centreY[joy] = static_cast<int>(plat::JoystickNominalCentre);
    }
  }
}

void ResetJoyRamps() {
  for (JoystickPad& pad : JoystickState.pad) {
    pad.rampX = pad.rampY = 0.0f;
    for (float& meter : pad.holdMeter) meter = 0.0f;
  }
}

void SetJoyRates(int joy, float rampRate, float holdRate) {
  if (!ValidJoy(joy)) return;
  JoystickState.pad[joy].rampRate = rampRate;
  JoystickState.pad[joy].holdRate = holdRate;
}

void GetJoyCentre(int joy, int& x, int& y) {
  x = y = 0;
  if (!ValidJoy(joy)) return;
  x = JoystickState.centreX[joy];
  y = JoystickState.centreY[joy];
}

int JoyButton(int joy, int n) { return Read(joy) && ButtonDown(n) ? 1 : 0; }

int JoyButtonState(int joy, int n) {
  if (!ValidButton(n) || !Read(joy)) return 0;
  KeyTrackState& state = JoystickState.pad[joy].buttonState[n - 1];
  state = qzInput::NextTrackState(state, ButtonDown(n));
  return state;
}

void JoyButtons(int joy, int& b1, int& b2, int& b3, int& b4) {
  ForEachButton(joy, b1, b2, b3, b4, [](JoystickPad&, int i) { return ButtonDown(i + 1) ? 1 : 0; });
}

void JoyButtonStates(int joy, int& s1, int& s2, int& s3, int& s4) {
  ForEachButton(joy, s1, s2, s3, s4, [](JoystickPad& pad, int i) {
    return pad.buttonState[i] = qzInput::NextTrackState(pad.buttonState[i], ButtonDown(i + 1));
  });
}

int JoyHold(int joy, int n) {
  if (!ValidJoy(joy) || !ValidButton(n)) return 0;
  JoystickPad& pad = JoystickState.pad[joy];
  float& meter = pad.holdMeter[n - 1];
  meter = StepHold(meter, JoyButton(joy, n) != 0, pad.holdRate);
  return static_cast<int>(meter);
}

void JoyHolds(int joy, int& h1, int& h2, int& h3, int& h4) {
  ForEachButton(joy, h1, h2, h3, h4, [](JoystickPad& pad, int i) {
    pad.holdMeter[i] = StepHold(pad.holdMeter[i], ButtonDown(i + 1), pad.holdRate);
    return static_cast<int>(pad.holdMeter[i]);
  });
}

void JoyDirection(int joy, int& dx, int& dy) {
  dx = dy = 0;
  if (!Read(joy)) return;
  dx = Direction(gReading.x, JoystickState.centreX[joy], false);
  dy = Direction(gReading.y, JoystickState.centreY[joy], false);
}

int JoyKeypad(int joy) {
  if (!Read(joy)) return 5;
  int dx = Direction(gReading.x, JoystickState.centreX[joy], true);
  int dy = Direction(gReading.y, JoystickState.centreY[joy], true);
  // Keypad rows run from 7 8 9 at the top to 1 2 3 at the bottom.
  return 5 + dx - 3 * dy;
}

void JoyPosition(int joy, int& x, int& y) {
  x = y = 0;
  if (!Read(joy)) return;
  x = static_cast<int>(gReading.x);
  y = static_cast<int>(gReading.y);
}

void JoyRamp(int joy, int& x, int& y) {
  x = y = 0;
  if (!Read(joy)) return;
  JoystickPad& pad = JoystickState.pad[joy];
  pad.rampX = StepRamp(pad.rampX, Direction(gReading.x, JoystickState.centreX[joy], true), pad.rampRate);
  pad.rampY = StepRamp(pad.rampY, Direction(gReading.y, JoystickState.centreY[joy], true), pad.rampRate);
  x = static_cast<int>(pad.rampX);
  y = static_cast<int>(pad.rampY);
}

}  // namespace qzSystem

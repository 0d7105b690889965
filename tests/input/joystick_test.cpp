// Joysticks 0 and 1 over the scripted headless joysticks.
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "engine/qz_input.h"
#include "engine/qz_system.h"
#include "platform/headless.h"
#include "platform/headless_input.h"

namespace hl = plat::headless;

namespace {

constexpr uint32_t kRest = 32000;  // a stick's rest position, away from the nominal centre
// With the stick plugged in at kRest and calibrated there, the thresholds fall at 16000 (kHalf)
// and 48000 (kRest + kHalf).
constexpr uint32_t kHalf = kRest / 2;

// SetUp clears the headless backend and the globals that silence input (ScreenTransition,
// ScrollView.on, KeyCaptureMode). It also zeroes FrameDelta, so ramps and hold meters move only
// when a test sets a frame time.
class Joystick : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::ResetAll();
    ScreenTransition = {};
    ScrollView.on = 0;
    KeyCaptureMode = 0;
    FrameDelta = 0;
  }
  // Joystick `joy` plugged in at rest before the screen set-up calibrates.
  void PlugAtRestAndInit(int joy = 0) {
    // A button mask of 0 means no button is held while InitJoystick takes this position as the
    // centre.
    hl::SetJoystick(joy, kRest, kRest, 0);
    qzSystem::InitJoystick();
  }
};

}  // namespace

TEST_F(Joystick, AnAbsentJoystickReadsAsCentredWithNoButtons) {
  qzSystem::InitJoystick();
  // Indices 2 and -1 check that out-of-range joysticks read the same as an unplugged one.
  for (int joy : {0, 1, 2, -1}) {
    // The outputs start at 9, so a call that left them untouched would fail these checks.
    int dx = 9, dy = 9, x = 9, y = 9, rx = 9, ry = 9;
    int b[4] = {9, 9, 9, 9}, s[4] = {9, 9, 9, 9}, h[4] = {9, 9, 9, 9};
    qzSystem::JoyDirection(joy, dx, dy);
    qzSystem::JoyPosition(joy, x, y);
    qzSystem::JoyRamp(joy, rx, ry);
    qzSystem::JoyButtons(joy, b[0], b[1], b[2], b[3]);
    qzSystem::JoyButtonStates(joy, s[0], s[1], s[2], s[3]);
    qzSystem::JoyHolds(joy, h[0], h[1], h[2], h[3]);
    EXPECT_EQ(dx, 0) << joy;
    EXPECT_EQ(dy, 0) << joy;
    EXPECT_EQ(x + y + rx + ry, 0) << joy;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i] + s[i] + h[i], 0) << joy << " button " << i + 1;
    // The keypad value follows numeric-keypad layout: 5 is centre, 4 and 6 are left and right, 8
    // and 2 are up and down, and 7, 9, 1, 3 are the diagonals, as the threshold cases below show.
    EXPECT_EQ(qzSystem::JoyKeypad(joy), 5) << joy;
    EXPECT_EQ(qzSystem::JoyButton(joy, 1), 0) << joy;
    EXPECT_EQ(qzSystem::JoyButtonState(joy, 1), 0) << joy;
    EXPECT_EQ(qzSystem::JoyHold(joy, 1), 0) << joy;
  }
}

// The counters are seeded with stale values first, so the test shows that InitJoystick clears
// them.
TEST_F(Joystick, InitAsksForARescanCalibratesAndClearsEveryCounter) {
  hl::SetJoystick(1, 1000, 2000, 0);
  JoystickState.pad[0].rampX = 50;
  JoystickState.pad[1].holdRate = 7;
  JoystickState.pad[1].buttonState[3] = 3;
  qzSystem::InitJoystick();
  // Each InitJoystick call asks the backend for one rescan.
  EXPECT_EQ(hl::JoystickRescans(), 1);
  int x = 0, y = 0;
  // The centre is the position joystick 1 reported at calibration, not a nominal value.
  qzSystem::GetJoyCentre(1, x, y);
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 2000);
  EXPECT_EQ(JoystickState.pad[0].rampX, 0.0f);
  EXPECT_EQ(JoystickState.pad[1].holdRate, 0.0f);
  EXPECT_EQ(JoystickState.pad[1].buttonState[3], 0);
}

// Absent at calibration, plugged in later: the stick at rest must not read
// as pushed right and down.
TEST_F(Joystick, AStickPluggedInAfterCalibrationWorksAroundTheNominalCentre) {
  qzSystem::InitJoystick();
  int x = 0, y = 0;
  qzSystem::GetJoyCentre(0, x, y);
  // Nothing was plugged in, so the centre falls back to 32768 on both axes.
  EXPECT_EQ(x, 32768);
  EXPECT_EQ(y, 32768);
  struct Case {
    uint32_t x, y;
    int dx, dy;
  } cases[] = {{32768, 32768, 0, 0}, {0, 32768, -1, 0}, {65535, 0, 1, -1}, {32768, 65535, 0, 1}};
  for (const Case& c : cases) {
    hl::SetJoystick(0, c.x, c.y, 0);
    int dx = 9, dy = 9;
    qzSystem::JoyDirection(0, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(dy, c.dy) << c.x << "," << c.y;
  }
}

// Thresholds lie at half the centre (truncated) and at one and a half
// centres; both ends are included.
TEST_F(Joystick, DirectionAndKeypadThresholds) {
  PlugAtRestAndInit();
  // Because both ends are included, 16000 reads as -1 and 16001 as 0; likewise 47999 reads as 0
  // and 48000 as +1.
  const uint32_t low = kHalf, high = kRest + kHalf;
  struct Case {
    uint32_t x, y;
    int dx, dy, keypad;
  } cases[] = {
      {kRest, kRest, 0, 0, 5},       {low, kRest, -1, 0, 4},        {low + 1, kRest, 0, 0, 5},
      {high - 1, kRest, 0, 0, 5},    {high, kRest, 1, 0, 6},        {kRest, low, 0, -1, 8},
      {kRest, high, 0, 1, 2},        {0, 0, -1, -1, 7},             {65535, 0, 1, -1, 9},
      {0, 65535, -1, 1, 1},          {65535, 65535, 1, 1, 3},
  };
  for (const Case& c : cases) {
    hl::SetJoystick(0, c.x, c.y, 0);
    int dx = 9, dy = 9, px = 0, py = 0;
    qzSystem::JoyDirection(0, dx, dy);
    qzSystem::JoyPosition(0, px, py);
    EXPECT_EQ(dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(dy, c.dy) << c.x << "," << c.y;
    EXPECT_EQ(qzSystem::JoyKeypad(0), c.keypad) << c.x << "," << c.y;
    EXPECT_EQ(px, static_cast<int>(c.x));
    EXPECT_EQ(py, static_cast<int>(c.y));
  }
}

// With a centre of 0 both thresholds are 0: the direction lets the positive
// side win, the keypad and the ramp the negative one.
TEST_F(Joystick, ACentreOfZeroSplitsTiesByOperation) {
  PlugAtRestAndInit();
  // The centre is overwritten after calibration, so both thresholds become 0.
  JoystickState.centreX[0] = JoystickState.centreY[0] = 0;
  // A ramp rate of 100 with a FrameDelta of 0.5 gives one poll a step of 50, which is the ramp
  // value each case expects.
  qzSystem::SetJoyRates(0, 100, 0);
  FrameDelta = 0.5f;
  struct Case {
    uint32_t position;
    int direction, keypad, ramp;
  } cases[] = {{0, 1, 7, -50}, {1, 1, 3, 50}, {40000, 1, 3, 50}};
  for (const Case& c : cases) {
    hl::SetJoystick(0, c.position, c.position, 0);
    // Zeroing the ramps each time means every case measures a single poll's step.
    JoystickState.pad[0].rampX = JoystickState.pad[0].rampY = 0;
    int dx = 9, dy = 9, rx = 9, ry = 9;
    qzSystem::JoyDirection(0, dx, dy);
    qzSystem::JoyRamp(0, rx, ry);
    EXPECT_EQ(dx, c.direction) << c.position;
    EXPECT_EQ(dy, c.direction) << c.position;
    EXPECT_EQ(qzSystem::JoyKeypad(0), c.keypad) << c.position;
    EXPECT_EQ(rx, c.ramp) << c.position;
    EXPECT_EQ(ry, c.ramp) << c.position;
  }
}

TEST_F(Joystick, ButtonsAreBitsAndTrackLikeKeys) {
  PlugAtRestAndInit();
  // The button mask is read bit by bit: bit 0 is button 1, so 0b1010 holds buttons 2 and 4.
  hl::SetJoystick(0, kRest, kRest, 0b1010);  // buttons 2 and 4
  int b[4];
  qzSystem::JoyButtons(0, b[0], b[1], b[2], b[3]);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 1);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(b[3], 1);
  EXPECT_EQ(qzSystem::JoyButton(0, 2), 1);
  EXPECT_EQ(qzSystem::JoyButton(0, 3), 0);

  const uint32_t pattern[] = {1, 1, 0, 1, 0, 0};
  // State 1 means pressed, 3 held, 2 released and 0 idle. Tracing the pattern gives down 1, down
  // 3, up 2, down again 3 (not 1), up 2, up 0.
  const int expected[] = {1, 3, 2, 3, 2, 0};
  for (int i = 0; i < 6; ++i) {
    hl::SetJoystick(0, kRest, kRest, pattern[i]);
    EXPECT_EQ(qzSystem::JoyButtonState(0, 1), expected[i]) << "poll " << i;
  }
  int s[4];
  hl::SetJoystick(0, kRest, kRest, 0b0101);
  qzSystem::JoyButtonStates(0, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(s[0], 1);
  EXPECT_EQ(s[2], 1);
  EXPECT_EQ(s[1] + s[3], 0);
  // The second poll of the same held mask moves button 1 from 1 to 3.
  qzSystem::JoyButtonStates(0, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(s[0], 3);

  // Unplugged: 0 is returned, the stored states stay for when it is back.
  hl::UnplugJoystick(0);
  EXPECT_EQ(qzSystem::JoyButtonState(0, 1), 0);
  qzSystem::JoyButtonStates(0, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(s[0] + s[2], 0);
  EXPECT_EQ(JoystickState.pad[0].buttonState[0], 3);
  EXPECT_EQ(JoystickState.pad[0].buttonState[2], 3);

  // A transition silences joystick buttons as it does keys.
  hl::SetJoystick(0, kRest, kRest, 1);
  // While the transition level is nonzero, a held button reads 0.
  ScreenTransition.level = 5;
  EXPECT_EQ(qzSystem::JoyButtonState(0, 1), 0);
  ScreenTransition.level = 0;
  EXPECT_EQ(qzSystem::JoyButtonState(0, 1), 1);
}

// After InitJoystick both rates are 0, so even full deflection and a held button leave the values
// at 0.
TEST_F(Joystick, RampsAndHoldMetersStayAtZeroUntilRatesAreSet) {
  PlugAtRestAndInit();
  hl::SetJoystick(0, 0, 65535, 1);
  FrameDelta = 1.0f;
  int rx = 9, ry = 9;
  qzSystem::JoyRamp(0, rx, ry);
  EXPECT_EQ(rx, 0);
  EXPECT_EQ(ry, 0);
  EXPECT_EQ(qzSystem::JoyHold(0, 1), 0);
}

TEST_F(Joystick, ARampClimbsToItsLimitAndFallsBackToZeroWithoutPassingIt) {
  PlugAtRestAndInit();
  qzSystem::SetJoyRates(0, 40, 0);
  FrameDelta = 0.5f;  // 20 units a poll
  hl::SetJoystick(0, 65535, 0, 0);
  // The ramp grows by 20 a poll and is capped at 100. The y axis at 0 is pushed up, so it mirrors
  // x with a negative sign.
  const int climb[] = {20, 40, 60, 80, 100, 100};
  for (int expected : climb) {
    int rx = 0, ry = 0;
    qzSystem::JoyRamp(0, rx, ry);
    EXPECT_EQ(rx, expected);
    EXPECT_EQ(ry, -expected);
  }
  // Released: back to 0 in 100 / 40 = 2.5 seconds, five polls, then it stays.
  hl::SetJoystick(0, kRest, kRest, 0);
  const int fall[] = {80, 60, 40, 20, 0, 0};
  for (int expected : fall) {
    int rx = 0, ry = 0;
    qzSystem::JoyRamp(0, rx, ry);
    EXPECT_EQ(rx, expected);
    EXPECT_EQ(ry, -expected);
  }
  // From 50 in steps of 20 it stops at 0 rather than at -10.
  JoystickState.pad[0].rampX = 50;
  JoystickState.pad[0].rampY = -50;
  // Starting at 50 and falling by 20 gives 30, then 10, then 0: the step is clamped at zero rather
  // than reaching -10.
  const int settle[] = {30, 10, 0, 0};
  for (int expected : settle) {
    int rx = 9, ry = 9;
    qzSystem::JoyRamp(0, rx, ry);
    EXPECT_EQ(rx, expected);
    EXPECT_EQ(ry, -expected);
  }
  EXPECT_EQ(JoystickState.pad[0].rampX, 0.0f);
  EXPECT_EQ(JoystickState.pad[0].rampY, 0.0f);

  // Ramps of the other joystick are its own; ResetJoyRamps clears both.
  hl::SetJoystick(0, 65535, kRest, 0);
  int rx = 0, ry = 0;
  qzSystem::JoyRamp(0, rx, ry);
  EXPECT_GT(JoystickState.pad[0].rampX, 0.0f);
  EXPECT_EQ(JoystickState.pad[1].rampX, 0.0f);
  // ResetJoyRamps clears the ramp values but keeps the rates set by SetJoyRates.
  qzSystem::ResetJoyRamps();
  EXPECT_EQ(JoystickState.pad[0].rampX, 0.0f);
  EXPECT_EQ(JoystickState.pad[0].rampRate, 40.0f) << "rates stay";
}

TEST_F(Joystick, HoldMetersFillWhileHeldAndEmptyOnRelease) {
  PlugAtRestAndInit();
  qzSystem::SetJoyRates(0, 0, 30);
  FrameDelta = 1.0f;
  hl::SetJoystick(0, kRest, kRest, 0b0011);
  // With a hold rate of 30 and a FrameDelta of 1, each poll adds 30 to the held button's meter.
  // Here JoyHold advances only button 1, which is why h[1] reads 30 while h[0] reads 90.
  EXPECT_EQ(qzSystem::JoyHold(0, 1), 30);
  EXPECT_EQ(qzSystem::JoyHold(0, 1), 60);
  int h[4];
  qzSystem::JoyHolds(0, h[0], h[1], h[2], h[3]);
  EXPECT_EQ(h[0], 90);
  EXPECT_EQ(h[1], 30);
  EXPECT_EQ(h[2], 0);
  qzSystem::JoyHolds(0, h[0], h[1], h[2], h[3]);
  // The meter is capped at 100: 90 + 30 stops at the top.
  EXPECT_EQ(h[0], 100) << "held at its top";
  // Unplugged: JoyHolds leaves the meters alone, JoyHold empties its one.
  hl::UnplugJoystick(0);
  qzSystem::JoyHolds(0, h[0], h[1], h[2], h[3]);
  EXPECT_EQ(h[0] + h[1], 0);
  // Button 2's meter was left at 60 by the second JoyHolds call.
  EXPECT_EQ(JoystickState.pad[0].holdMeter[1], 60.0f);
  EXPECT_EQ(qzSystem::JoyHold(0, 2), 0);
  EXPECT_EQ(JoystickState.pad[0].holdMeter[1], 0.0f);
  hl::SetJoystick(0, kRest, kRest, 0);
  // A plugged-in stick with button 1 up empties that button's meter.
  EXPECT_EQ(qzSystem::JoyHold(0, 1), 0) << "released";
}

TEST_F(Joystick, CapabilitiesOfAPluggedStick) {
  plat::JoystickCaps caps;
  // With nothing plugged in, GetJoystickCaps reports failure.
  EXPECT_FALSE(plat::GetJoystickCaps(0, caps));
  hl::SetJoystick(0, kRest, kRest, 0);
  ASSERT_TRUE(plat::GetJoystickCaps(0, caps));
  EXPECT_EQ(caps.axes, 2);
  EXPECT_EQ(caps.buttons, 4);
  EXPECT_EQ(caps.axisMin, 0u);
  EXPECT_EQ(caps.axisMax, 65535u);
}

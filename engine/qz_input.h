// Polled input: the four-state key tracker, the press-and-release detector
// and joysticks 0 and 1.
#pragma once

// 0 up, 1 pressed on this poll, 3 held, 2 released on this poll.
using KeyTrackState = int;
constexpr KeyTrackState KeyTrackUp = 0;
constexpr KeyTrackState KeyTrackPressed = 1;
constexpr KeyTrackState KeyTrackReleased = 2;
constexpr KeyTrackState KeyTrackHeld = 3;

constexpr int JoyButtonCount = 4;

struct JoystickPad {
  float rampX, rampY;  // accumulating axis values, -100 to 100
  float rampRate;      // ramp units per second
  float holdMeter[JoyButtonCount];  // buttons 1 to 4, 0 to 100
  float holdRate;                   // meter units per second
  KeyTrackState buttonState[JoyButtonCount];
};

struct JoystickStateRecord {
  int centreX[2], centreY[2];  // positions at calibration
  JoystickPad pad[2];
};
extern JoystickStateRecord JoystickState;

namespace qzSystem {

// Keyboard.
void TrackKey(int virtualKey, KeyTrackState& state);
// Codes: virtual keys, or 1 / 2 for the left / right mouse button; the list
// ends with 0. Returns the code whose press and release this poll completes.
int KeyClick(int code, ...);

// Joysticks (joy 0 or 1; buttons numbered 1 to 4).
void InitJoystick();
void CalibrateJoystick();
void ResetJoyRamps();
void SetJoyRates(int joy, float rampRate, float holdRate);
void GetJoyCentre(int joy, int& x, int& y);
int JoyButton(int joy, int n);
int JoyButtonState(int joy, int n);
void JoyButtons(int joy, int& b1, int& b2, int& b3, int& b4);
void JoyButtonStates(int joy, int& s1, int& s2, int& s3, int& s4);
int JoyHold(int joy, int n);
void JoyHolds(int joy, int& h1, int& h2, int& h3, int& h4);
void JoyDirection(int joy, int& dx, int& dy);
int JoyKeypad(int joy);
void JoyPosition(int joy, int& x, int& y);
void JoyRamp(int joy, int& x, int& y);

}  // namespace qzSystem

// Joysticks 0 and 1 as the multimedia joystick service offers them: each
// axis a position from 0 (left, up) to 65535 (right, down), and up to 32
// buttons, button n being bit n-1 of `buttons`.
#pragma once
#include <cstdint>

namespace plat {

constexpr int JoystickCount = 2;
constexpr uint32_t JoystickAxisMax = 65535;
// Where a stick at rest reads on a device that reports its axes around zero.
constexpr uint32_t JoystickNominalCentre = 32768;

struct JoystickReading {
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t buttons = 0;
};

struct JoystickCaps {
  int axes = 0;
  int buttons = 0;
  uint32_t axisMin = 0;
  uint32_t axisMax = JoystickAxisMax;
};

// The joystick configuration may have changed: looks for devices again, so
// that a stick plugged in since is found. Devices that come and go while the
// program runs are also taken up or dropped as they do.
void JoystickConfigChanged();
// Fills `out` with the joystick's position and buttons; false when joystick
// `index` is absent or cannot be read (then `out` is left alone).
bool ReadJoystick(int index, JoystickReading& out);
// What joystick `index` has; false when it is absent.
bool GetJoystickCaps(int index, JoystickCaps& out);

}  // namespace plat

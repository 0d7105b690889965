// Joystick controls of the headless backend, for tests and zv-script. At the
// start (and after ResetAll) no joystick is plugged in. Keys are driven
// through the message queue (KeyDown/KeyUp messages taken off it).
#pragma once
#include <cstdint>

#include "platform/joystick.h"

namespace plat::headless {

// Plugs joystick `index` in, or moves it: positions 0..65535 per axis,
// `buttons` bit n-1 for button n. It has 2 axes and 4 buttons.
void SetJoystick(int index, uint32_t x, uint32_t y, uint32_t buttons);
void UnplugJoystick(int index);
// How often the program has asked for the devices to be looked for again.
int JoystickRescans();

}  // namespace plat::headless

// Scripted joysticks: a test plugs them in and moves them.
#include "platform/headless.h"
#include "platform/headless_input.h"
#include "platform/joystick.h"

namespace plat {
namespace {

// A stick that is not present answers every read with false. Its reading holds the last values
// set.
struct Stick {
  bool present = false;
  JoystickReading reading;
};

Stick gSticks[JoystickCount];
int gRescans = 0;

bool ValidIndex(int index) { return index >= 0 && index < JoystickCount; }

void ResetJoysticks() {
  for (Stick& s : gSticks) s = Stick{};
  gRescans = 0;
}

// The reset is registered during static initialization, so ResetAll unplugs every stick and zeroes
// the rescan count.
[[maybe_unused]] const bool kRegistered = [] {
  headless::RegisterReset(&ResetJoysticks);
  return true;
}();

}  // namespace

// This only counts the request; the plugged sticks are left unchanged.
void JoystickConfigChanged() { ++gRescans; }

bool ReadJoystick(int index, JoystickReading& out) {
  if (!ValidIndex(index) || !gSticks[index].present) return false;
  out = gSticks[index].reading;
  return true;
}

bool GetJoystickCaps(int index, JoystickCaps& out) {
  if (!ValidIndex(index) || !gSticks[index].present) return false;
  out = JoystickCaps{};
  out.axes = 2;
  out.buttons = 4;
  return true;
}

namespace headless {

void SetJoystick(int index, uint32_t x, uint32_t y, uint32_t buttons) {
  if (!ValidIndex(index)) return;
  Stick& s = gSticks[index];
  s.present = true;
  // Axes above JoystickAxisMax are clamped to it, while the buttons are stored exactly as given.
  s.reading.x = x > JoystickAxisMax ? JoystickAxisMax : x;
  s.reading.y = y > JoystickAxisMax ? JoystickAxisMax : y;
  s.reading.buttons = buttons;
}

// Replacing the entry with an empty Stick clears both its presence and its last reading.
void UnplugJoystick(int index) {
  if (ValidIndex(index)) gSticks[index] = Stick{};
}

int JoystickRescans() { return gRescans; }

}  // namespace headless
}  // namespace plat

// Joysticks 0 and 1 over SDL: the first two devices SDL lists. A device SDL
// knows as a game controller is read through its standard layout (left
// stick; A, B, X, Y, shoulders, Back, Start as buttons 1 to 8), any other
// through its first two axes and its raw buttons.
#include "platform/joystick.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

struct Device {
  SDL_GameController* pad = nullptr;
  SDL_Joystick* stick = nullptr;
};

Device gDevices[JoystickCount];
bool gHookAdded = false;

constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
};
constexpr int kPadButtonCount = static_cast<int>(sizeof kPadButtons / sizeof kPadButtons[0]);
constexpr int kMaxButtons = 32;

// SDL axes run from -32768 to 32767.
uint32_t Position(Sint16 axis) { return static_cast<uint32_t>(static_cast<int>(axis) + 32768); }

void CloseAll() {
  for (Device& d : gDevices) {
    if (d.pad) SDL_GameControllerClose(d.pad);
    else if (d.stick) SDL_JoystickClose(d.stick);
    d = Device{};
  }
}

// Joystick numbers follow SDL's device order, so whenever a device comes or
// goes every number is given out again.
void OpenDevices() {
  CloseAll();
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count && i < JoystickCount; ++i) {
    Device& d = gDevices[i];
    if (SDL_IsGameController(i)) {
      d.pad = SDL_GameControllerOpen(i);
      if (d.pad) d.stick = SDL_GameControllerGetJoystick(d.pad);
    } else {
      d.stick = SDL_JoystickOpen(i);
    }
  }
}

bool OnDeviceEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      OpenDevices();
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;  // the joystick event of the same device does the work
    default:
      return false;
  }
}

Device* Attached(int index) {
  if (index < 0 || index >= JoystickCount) return nullptr;
  Device& d = gDevices[index];
  if (!d.stick || !SDL_JoystickGetAttached(d.stick)) return nullptr;
  return &d;
}

}  // namespace

void JoystickConfigChanged() {
  if (!sdl::EnsureSubsystems(SDL_INIT_GAMECONTROLLER)) return;
  if (!gHookAdded) {
    sdl::AddEventHook(&OnDeviceEvent);
    gHookAdded = true;
  }
  SDL_JoystickUpdate();
  OpenDevices();
}

bool ReadJoystick(int index, JoystickReading& out) {
  Device* d = Attached(index);
  if (!d) return false;
  JoystickReading r;
  if (d->pad) {
    r.x = Position(SDL_GameControllerGetAxis(d->pad, SDL_CONTROLLER_AXIS_LEFTX));
    r.y = Position(SDL_GameControllerGetAxis(d->pad, SDL_CONTROLLER_AXIS_LEFTY));
    for (int b = 0; b < kPadButtonCount; ++b)
      if (SDL_GameControllerGetButton(d->pad, kPadButtons[b])) r.buttons |= 1u << b;
  } else {
    int axes = SDL_JoystickNumAxes(d->stick);
    r.x = axes > 0 ? Position(SDL_JoystickGetAxis(d->stick, 0)) : JoystickNominalCentre;
    r.y = axes > 1 ? Position(SDL_JoystickGetAxis(d->stick, 1)) : JoystickNominalCentre;
    int buttons = SDL_JoystickNumButtons(d->stick);
    for (int b = 0; b < buttons && b < kMaxButtons; ++b)
      if (SDL_JoystickGetButton(d->stick, b)) r.buttons |= 1u << b;
  }
  out = r;
  return true;
}

bool GetJoystickCaps(int index, JoystickCaps& out) {
  Device* d = Attached(index);
  if (!d) return false;
  out = JoystickCaps{};
  if (d->pad) {
    out.axes = 2;
    out.buttons = kPadButtonCount;
  } else {
    int axes = SDL_JoystickNumAxes(d->stick);
    int buttons = SDL_JoystickNumButtons(d->stick);
    out.axes = axes < 2 ? (axes < 0 ? 0 : axes) : 2;
    out.buttons = buttons < kMaxButtons ? (buttons < 0 ? 0 : buttons) : kMaxButtons;
  }
  return true;
}

}  // namespace plat

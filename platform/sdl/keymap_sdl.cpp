#include "platform/sdl/keymap_sdl.h"

namespace plat::sdl {
namespace {

struct KeyRow {
  SDL_Scancode scancode;
  int vk;
};

// Scancodes name physical keys; letters and digits are taken from the key
// symbol instead (below), so that the layout decides as it does for
// virtual-key codes.
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_RETURN, 13},   {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_LSHIFT, 16},   {SDL_SCANCODE_RSHIFT, 16},   {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17},    {SDL_SCANCODE_LALT, 18},     {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_PAUSE, 19},    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_END, 35},      {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},     {SDL_SCANCODE_UP, 38},       {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},     {SDL_SCANCODE_INSERT, 45},   {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_F1, 112},      {SDL_SCANCODE_F2, 113},      {SDL_SCANCODE_F3, 114},
    {SDL_SCANCODE_F4, 115},      {SDL_SCANCODE_F5, 116},      {SDL_SCANCODE_F6, 117},
    {SDL_SCANCODE_F7, 118},      {SDL_SCANCODE_F8, 119},      {SDL_SCANCODE_F9, 120},
    {SDL_SCANCODE_F10, 121},     {SDL_SCANCODE_F11, 122},     {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_KP_0, 96},     {SDL_SCANCODE_KP_1, 97},     {SDL_SCANCODE_KP_2, 98},
    {SDL_SCANCODE_KP_3, 99},     {SDL_SCANCODE_KP_4, 100},    {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102},    {SDL_SCANCODE_KP_7, 103},    {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105},
};

}  // namespace

int VirtualKeyOf(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  for (const KeyRow& row : kKeys)
    if (row.scancode == key.scancode) return row.vk;
  return 0;
}

}  // namespace plat::sdl

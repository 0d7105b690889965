/*
 * Turns an SDL key event into a virtual-key code: letters and digits come from the key symbol, so
 * the keyboard layout picks them, and other keys come from their physical scancode through a fixed
 * table.
 */
#include "platform/sdl/keymap_sdl.h"

#include "platform/virtual_keys.h"

namespace plat::sdl {
namespace {

// One table row; several scancodes may share a code, as both Shift keys give VkShift and both
// Enter keys give VkReturn.
struct KeyRow {
  SDL_Scancode scancode;
  int vk;
};

// Scancodes name physical keys; letters and digits are taken from the key
// symbol instead (below), so that the layout decides as it does for
// virtual-key codes.
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_RETURN, VkReturn},     {SDL_SCANCODE_KP_ENTER, VkReturn}, {SDL_SCANCODE_ESCAPE, VkEscape},
    {SDL_SCANCODE_SPACE, VkSpace},       {SDL_SCANCODE_BACKSPACE, VkBack},  {SDL_SCANCODE_TAB, VkTab},
    {SDL_SCANCODE_LSHIFT, VkShift},      {SDL_SCANCODE_RSHIFT, VkShift},    {SDL_SCANCODE_LCTRL, VkControl},
    {SDL_SCANCODE_RCTRL, VkControl},     {SDL_SCANCODE_LALT, VkAlt},        {SDL_SCANCODE_RALT, VkAlt},
    {SDL_SCANCODE_PAUSE, VkPause},       {SDL_SCANCODE_CAPSLOCK, VkCapital}, {SDL_SCANCODE_PAGEUP, VkPrior},
    {SDL_SCANCODE_PAGEDOWN, VkNext},     {SDL_SCANCODE_END, VkEnd},         {SDL_SCANCODE_HOME, VkHome},
    {SDL_SCANCODE_LEFT, VkLeft},         {SDL_SCANCODE_UP, VkUp},           {SDL_SCANCODE_RIGHT, VkRight},
    {SDL_SCANCODE_DOWN, VkDown},         {SDL_SCANCODE_INSERT, VkInsert},   {SDL_SCANCODE_DELETE, VkDelete},
    {SDL_SCANCODE_F1, VkF1},             {SDL_SCANCODE_F2, VkF1 + 1},       {SDL_SCANCODE_F3, VkF1 + 2},
    {SDL_SCANCODE_F4, VkF1 + 3},         {SDL_SCANCODE_F5, VkF1 + 4},       {SDL_SCANCODE_F6, VkF1 + 5},
    {SDL_SCANCODE_F7, VkF1 + 6},         {SDL_SCANCODE_F8, VkF1 + 7},       {SDL_SCANCODE_F9, VkF1 + 8},
    {SDL_SCANCODE_F10, VkF1 + 9},        {SDL_SCANCODE_F11, VkF1 + 10},     {SDL_SCANCODE_F12, VkF1 + 11},
    {SDL_SCANCODE_KP_0, VkNumpad0},      {SDL_SCANCODE_KP_1, VkNumpad0 + 1}, {SDL_SCANCODE_KP_2, VkNumpad0 + 2},
    {SDL_SCANCODE_KP_3, VkNumpad0 + 3},  {SDL_SCANCODE_KP_4, VkNumpad0 + 4}, {SDL_SCANCODE_KP_5, VkNumpad0 + 5},
    {SDL_SCANCODE_KP_6, VkNumpad0 + 6},  {SDL_SCANCODE_KP_7, VkNumpad0 + 7}, {SDL_SCANCODE_KP_8, VkNumpad0 + 8},
    {SDL_SCANCODE_KP_9, VkNumpad0 + 9},
};

}  // namespace

int VirtualKeyOf(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  // Letters come out upper-case: SDLK_c lies 2 past SDLK_a, so it gives 'A' + 2 = 'C'.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // Searched in table order, and only after the symbol checks, so a letter or digit symbol decides
  // even where the physical key differs.
  for (const KeyRow& row : kKeys)
    if (row.scancode == key.scancode) return row.vk;
  // Keys in neither range nor table, such as punctuation or F13, give 0.
  return 0;
}

}  // namespace plat::sdl

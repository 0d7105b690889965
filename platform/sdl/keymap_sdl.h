#pragma once
#include <SDL.h>

namespace plat::sdl {
// Windows virtual-key code of an SDL key, 0 for keys the game has no code for.
int VirtualKeyOf(const SDL_Keysym& key);
}  // namespace plat::sdl

// Shared between the files of the SDL backend only.
#pragma once

namespace plat::sdl {
// Shows the last presented frame again (the window was exposed or resized).
void RepaintScreen();
}  // namespace plat::sdl

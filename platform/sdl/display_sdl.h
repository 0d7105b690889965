// Shared between the files of the SDL backend only.
#pragma once

namespace plat::sdl {
// Shows the last presented frame again (the window was exposed or resized).
void RepaintScreen();
// The display is gone: the renderer that shows the screen is dropped
// without a call into it, and nothing is shown from now on.
void ForgetScreen();
}  // namespace plat::sdl

// Which SDL render driver draws the game, known before the window is made so
// that the window gets the flags that driver needs (see render_choice_sdl.cpp).
#pragma once
#include <SDL.h>

namespace plat::sdl {
// The flags the main window needs for the first accelerated render driver,
// the one the display takes when it draws in hardware; sets the OpenGL
// attributes that driver asks for.
Uint32 WindowFlagsForRenderer();
// True when render driver `index` draws with graphics hardware on `window`:
// an accelerated driver, and for the OpenGL drivers an OpenGL that is no
// software rasteriser.
bool DriverRendersInHardware(int index, SDL_Window* window);
}  // namespace plat::sdl

// The display's path without a renderer (see framebuffer_present_sdl.cpp).
#pragma once
#include <SDL.h>

#include "platform/common/surface_store.h"

namespace plat::sdl {
// Call before the window's framebuffer is first asked for.
bool PrepareFramebuffer();
// Shows the 16-bit picture scaled into the window's framebuffer, bars around
// it; a picture equal to the one shown is skipped unless `repaint` asks for
// the whole window again (it was exposed). False when the window has no
// framebuffer this path can fill.
bool PresentToFramebuffer(SDL_Window* window, const Surface& picture, bool repaint);
}  // namespace plat::sdl

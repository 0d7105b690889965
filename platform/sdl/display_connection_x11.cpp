// The end of the X connection. Xlib ends the process at once when its
// connection to the server breaks (the server stopped, the session ended),
// from inside whatever call noticed it, and SDL leaves that in place. The
// handler here lets the program close first, as on a close request, so that
// what it keeps on closing is kept; then it ends with exit code 1.
#include "platform/sdl/sdl_internal.h"

// Last: Xlib's macros (None, Status, ...) would rewrite names of ours.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace plat::sdl {
namespace {

// Must not return: Xlib would end the process itself, without this care.
int OnConnectionBroken(Display*) {
  static bool ending = false;
  // Broken again while closing: nothing more can be done.
  if (ending) std::_Exit(1);
  ending = true;
  std::fprintf(stderr, "lost the connection to the display: the game ends\n");
  CloseForLostDisplay();
  // The sound thread stops at exit, before what it reads goes.
  std::exit(1);
}

}  // namespace

void WatchDisplayConnection() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnConnectionBroken);
}

}  // namespace plat::sdl

// The end of the X connection. Xlib ends the process at once when its
// connection to the server breaks (the server stopped, the session ended),
// from inside whatever call noticed it, and SDL leaves that in place. The
// handler here lets the program close first, as on a close request, so that
// what it keeps on closing is kept; then the process ends with exit code 1.
//
// The X library notices the end on a read, or on a write to the closed
// socket. Such a write raises SIGPIPE, whose default ends the process before
// the handler runs: the signal is ignored, so that the write fails instead.
// A program that set its own disposition keeps it.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/sdl/sdl_internal.h"

// Last: Xlib's macros (None, Status, ...) would rewrite names of ours.
#include <X11/Xlib.h>

namespace plat::sdl {
namespace {

pid_t gOwner = 0;
std::thread::id gMainThread;
// How long another thread that met the broken connection leaves the main
// thread to close the game before it ends the process itself.
constexpr auto kMainThreadGrace = std::chrono::seconds(10);

// Must not return: Xlib would end the process itself, from this thread.
int OnConnectionBroken(Display*) {
  // A child SDL forked to show a box has nothing of the game's to keep.
  if (::getpid() != gOwner) ::_exit(1);
  if (std::this_thread::get_id() != gMainThread) {
    // Only the main thread may close the game: it meets the broken
    // connection on its next call to the server, within a frame, and ends
    // the process from here. Should it not, the process ends anyway.
    std::this_thread::sleep_for(kMainThreadGrace);
    std::_Exit(1);
  }
  static bool ending = false;
  // Broken again while closing: nothing more can be done.
  if (ending) std::_Exit(1);
  ending = true;
  std::fprintf(stderr, "lost the connection to the display: the game ends\n");
  CloseForLostDisplay();
  // Nothing is left to tear down: no destructor runs, and no thread (one
  // may sit in here too) is waited for.
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

void WatchDisplayConnection() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return;
  gOwner = ::getpid();
  gMainThread = std::this_thread::get_id();
  XSetIOErrorHandler(OnConnectionBroken);
  if (SignalAtDefault(SIGPIPE)) ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace plat::sdl

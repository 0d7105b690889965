// Close requests from outside the game. A terminal that closes sends SIGHUP,
// a session or service manager SIGTERM, Ctrl+C SIGINT: each is a close
// request as the window's close is, so the game keeps what it keeps on
// closing (the high score) and ends with exit code 0. SDL turns only SIGINT
// and SIGTERM into its quit event, so one handler of ours serves all three.
//
// A handler may do next to nothing: it counts, and the main thread turns the
// count into a close message on its next look at the queue, within
// kLongestEventWaitMs even while it waits. Only while SDL's fallback box
// waits does the main thread not look: the handler ends that box itself.
#include <signal.h>

#include <atomic>
#include <cerrno>

#include "platform/sdl/forked_box_sdl.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

namespace plat::sdl {
namespace {

// Lock-free, so that a signal handler may touch it.
std::atomic<unsigned> gCloseSignals{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);
std::atomic<bool> gClosedFromOutside{false};
unsigned gCloseSignalsServed = 0;  // main thread only

void OnCloseSignal(int) {
  const int savedErrno = errno;
  // Counted before the box's child is looked for, as the fork's side stores
  // the child before it looks at the count: one of the two ends the box.
  gCloseSignals.fetch_add(1);
  EndForkedBox();
  errno = savedErrno;
}

}  // namespace

bool SignalAtDefault(int signal) {
  struct sigaction current{};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
}

void TakeOverCloseSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    if (!SignalAtDefault(signal)) continue;
    struct sigaction handler{};
    handler.sa_handler = OnCloseSignal;
    sigemptyset(&handler.sa_mask);
    // A file read cut short by the signal would fail the load it belongs to.
    handler.sa_flags = SA_RESTART;
    ::sigaction(signal, &handler, nullptr);
  }
}

void ServeCloseSignals() {
  const unsigned signals = gCloseSignals.load();
  if (signals == gCloseSignalsServed) return;
  gCloseSignalsServed = signals;
  PostMessage({Msg::Close, 0, 0});
}

void NoteCloseFromOutside() { gClosedFromOutside = true; }

bool ClosingFromOutside() { return gClosedFromOutside || gCloseSignals.load() != 0; }

}  // namespace plat::sdl

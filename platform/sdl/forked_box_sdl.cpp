// No thread of ours watches the box: one started just before SDL forks may
// still hold the runtime's locks at the fork, and the child would wait for
// them forever. The close signal's handler ends the child itself.
#include "platform/sdl/forked_box_sdl.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

// Also read in the forked child, whose copy of memory says whether it was
// forked for a box.
std::atomic<bool> gBoxShowing{false};
// Read by signal handlers.
std::atomic<pid_t> gBoxChild{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
pid_t gGamePid = 0;

// Runs in every child forked while the game lives, before fork returns
// there; only system calls are safe here.
void InForkedChild() {
  if (!gBoxShowing) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have ended before the line above took effect.
  if (::getppid() != gGamePid) ::_exit(1);
}

// Runs in the game right after a fork, on the thread that forked: the box's
// child is that thread's newest.
void AfterForkInGame() {
  if (!gBoxShowing) return;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/task/%d/children", static_cast<int>(::gettid()));
  std::FILE* children = std::fopen(path, "r");
  if (!children) return;
  long pid = 0, newest = 0;
  while (std::fscanf(children, "%ld", &pid) == 1) newest = pid;
  std::fclose(children);
  gBoxChild = static_cast<pid_t>(newest);
  // A close request that came before the child was known here.
  if (ClosingFromOutside()) EndForkedBox();
}

}  // namespace

ForkedBoxScope::ForkedBoxScope() {
  static const bool registered = ::pthread_atfork(nullptr, AfterForkInGame, InForkedChild) == 0;
  (void)registered;
  gGamePid = ::getpid();
  gBoxChild = 0;
  gBoxShowing = true;
}

ForkedBoxScope::~ForkedBoxScope() {
  gBoxShowing = false;
  gBoxChild = 0;
}

void EndForkedBox() {
  const pid_t child = gBoxChild;
  if (child > 0) ::kill(child, SIGKILL);
}

}  // namespace plat::sdl

// Preloaded into the game by the close test: holds every writev and sendmsg
// (the X library's writes to its server) while the file named by
// HOLD_WRITES_WHILE exists. The test ends the X server during the hold, so
// that the next write meets a connection the server has closed: the moment
// that otherwise comes only by chance on a loaded machine, when the server
// ends between the X library's look at the connection and its write.
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void WaitWhileHeld() {
  static const char* const flag = std::getenv("HOLD_WRITES_WHILE");
  if (flag == nullptr) return;
  while (::access(flag, F_OK) == 0) ::usleep(10000);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t writev(int fd, const iovec* parts, int count) {
  static const auto next = Next<ssize_t (*)(int, const iovec*, int)>("writev");
  WaitWhileHeld();
  return next(fd, parts, count);
}

extern "C" ssize_t sendmsg(int fd, const msghdr* message, int flags) {
  static const auto next = Next<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
  WaitWhileHeld();
  return next(fd, message, flags);
}

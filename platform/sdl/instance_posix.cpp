// Single instance through an advisory file lock; the holder listens on an
// abstract local socket so that a second copy can ask it to come to the front.
// A thread of its own sleeps on that socket and hands each request to the
// message loop, so the loop never has to look for one. An abstract socket has
// no permissions, so any local user could connect: only requests from this
// program's own user are heard.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/common/local_peer.h"
#include "platform/instance.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

int gLockFd = -1;
int gListenFd = -1;

// Waits for connections on the listening socket until told to stop through
// its pipe.
class Listener {
 public:
  ~Listener() { Stop(); }

  void Start(int listenFd) {
    if (thread_.joinable() || ::pipe2(stopPipe_, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this, listenFd] { Run(listenFd); });
  }

  void Stop() {
    if (!thread_.joinable()) return;
    [[maybe_unused]] ssize_t n = ::write(stopPipe_[1], "x", 1);
    thread_.join();
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
    stopPipe_[0] = stopPipe_[1] = -1;
  }

 private:
  void Run(int listenFd) {
    pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    while (true) {
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0) return;
      if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
      int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      const bool sameUser = PeerIsSameUser(fd);
      ::close(fd);
      if (sameUser) sdl::PostRaiseRequest();
    }
  }

  std::thread thread_;
  int stopPipe_[2] = {-1, -1};
};

Listener gListener;

// Keeps letters and digits of the name, so that it is safe as a file name.
std::string SafeName(const char* name) {
  std::string out;
  for (const char* p = name; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    out += (std::isalnum(c) != 0) ? static_cast<char>(c) : '_';
  }
  return out + "-" + std::to_string(getuid());
}

std::string LockPath(const char* name) {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  std::string base = (dir && *dir) ? dir : "/tmp";
  return base + "/" + SafeName(name) + ".lock";
}

sockaddr_un SocketAddress(const char* name, socklen_t& len) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Abstract namespace: no file to clean up after a crash. Named after the
  // lock file, so that the copy holding that lock is the one asked.
  std::string id = LockPath(name);
  size_t n = std::min(id.size(), sizeof(addr.sun_path) - 2);
  std::memcpy(addr.sun_path + 1, id.data(), n);
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  return addr;
}

}  // namespace

InstanceLock AcquireInstanceLock(const char* name) {
  int fd = ::open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return InstanceLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return InstanceLock::HeldElsewhere;
  }
  gLockFd = fd;
  gListenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (gListenFd >= 0) {
    socklen_t len;
    sockaddr_un addr = SocketAddress(name, len);
    if (::bind(gListenFd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(gListenFd, 4) != 0) {
      ::close(gListenFd);
      gListenFd = -1;
    }
  }
  if (gListenFd >= 0) gListener.Start(gListenFd);
  return InstanceLock::Acquired;
}

void RequestRaiseOfHolder(const char* name) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  socklen_t len;
  sockaddr_un addr = SocketAddress(name, len);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
    // The holder may close the connection before reading: no SIGPIPE then.
    const char msg[] = "raise";
    [[maybe_unused]] ssize_t n = ::send(fd, msg, sizeof msg - 1, MSG_NOSIGNAL);
  }
  ::close(fd);
}

void ReleaseInstanceLock() {
  gListener.Stop();
  if (gListenFd >= 0) ::close(gListenFd);
  gListenFd = -1;
  if (gLockFd >= 0) {
    ::flock(gLockFd, LOCK_UN);
    ::close(gLockFd);
  }
  gLockFd = -1;
}

}  // namespace plat

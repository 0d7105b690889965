// The running copy hears a raise request only from its own user: a local
// socket in the abstract namespace has no permissions of its own.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "platform/common/local_peer.h"

namespace {

// Connects to the abstract address `name` from a child process running as
// `uid`, and returns the accepted end; -1 when nothing connected.
int AcceptFromChildAs(uid_t uid, const std::string& name) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path + 1, name.data(), name.size());
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return -1;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener, 1) != 0) {
    ::close(listener);
    return -1;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (uid != ::getuid() && ::setuid(uid) != 0) ::_exit(1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const int accepted = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ::accept4(listener, nullptr, nullptr, 0) : -1;
  ::close(listener);
  return accepted;
}

TEST(PeerUser, OnlyARequestFromTheSameUserIsHeard) {
  struct Case {
    const char* who;
    uid_t uid;
    bool heard;
  };
  const uid_t nobody = 65534;
  const Case cases[] = {
      {"the same user", ::getuid(), true},
      {"another user", ::getuid() == nobody ? 0 : nobody, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    if (c.uid != ::getuid() && ::geteuid() != 0) {
      // Only root can start a process as another user.
      continue;
    }
    const int fd = AcceptFromChildAs(c.uid, "zv-peer-test-" + std::to_string(::getpid()));
    ASSERT_GE(fd, 0);
    EXPECT_EQ(plat::PeerIsSameUser(fd), c.heard);
    ::close(fd);
  }
}

TEST(PeerUser, WhatIsNoLocalSocketIsNotHeard) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  EXPECT_FALSE(plat::PeerIsSameUser(pipeFds[0]));
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  EXPECT_FALSE(plat::PeerIsSameUser(-1));
}

}  // namespace

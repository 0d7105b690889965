/*
 * Asks the kernel for the credentials of the process behind the socket and compares its user id
 * with ours.
 */
#include "platform/common/local_peer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace plat {

bool PeerIsSameUser(int socketFd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return false;
  return peer.uid == ::getuid();
}

}  // namespace plat

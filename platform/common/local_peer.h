// Who is at the other end of a local socket.
#pragma once

namespace plat {

// Whether the process that connected `socketFd` (a connected local socket)
// runs as the same user as this program. False when that cannot be told.
bool PeerIsSameUser(int socketFd);

}  // namespace plat

#pragma once

namespace plat::detail {
// Serves "raise your window" requests of a second copy (non-blocking).
void PollInstanceRequests();
}  // namespace plat::detail

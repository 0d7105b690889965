// One running copy per name: the first copy holds a lock named after the
// program; a second copy asks the first to bring its window to the front.
#pragma once

namespace plat {

enum class InstanceLock { Acquired, HeldElsewhere, Unavailable };

InstanceLock AcquireInstanceLock(const char* name);
// Asks the copy that holds `name` to raise its window (best effort).
void RequestRaiseOfHolder(const char* name);
void ReleaseInstanceLock();

}  // namespace plat

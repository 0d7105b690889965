// The keyboard state by Windows virtual-key code, as the program's queue has
// seen it: a key counts as down from the moment its key-down message is taken
// off the queue until its key-up message is.
#pragma once

namespace plat {
bool IsKeyDown(int virtualKey);
}  // namespace plat

// Shared by the key and joystick trackers of the engine only.
#pragma once
#include "engine/qz_input.h"

namespace qzInput {
// One poll of the four-state tracker: the next state of a key or button that
// is now down or up. Reads 0 while a screen transition, the scroll view or
// key capture holds the keyboard.
KeyTrackState NextTrackState(KeyTrackState state, bool down);
}  // namespace qzInput

/*
 * Keeps a 256-entry table of held keys, set and cleared from the key messages that backends pass
 * in and read through IsKeyDown; ClearKeyState drops them all.
 */
#include <array>

#include "platform/common/key_state_internal.h"
#include "platform/keyboard.h"

namespace plat {
namespace {
std::array<bool, 256> gDown{};
}

// Codes outside 0 to 255 have no slot and read as not held.
bool IsKeyDown(int virtualKey) { return virtualKey >= 0 && virtualKey < 256 && gDown[virtualKey]; }

namespace detail {
void NoteKeyMessage(const Message& m) {
  if (m.a >= 256) return;
  switch (m.type) {
    case Msg::KeyDown:
    case Msg::SysKeyDown:
      gDown[m.a] = true;
      break;
    case Msg::KeyUp:
    case Msg::SysKeyUp:
      gDown[m.a] = false;
      break;
    default:
      break;
  }
}
void ClearKeyState() { gDown.fill(false); }
}  // namespace detail
}  // namespace plat

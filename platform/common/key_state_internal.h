#pragma once
#include "platform/window.h"

namespace plat::detail {
// Both backends call this for every message their queue hands out.
void NoteKeyMessage(const Message& m);
void ClearKeyState();
}  // namespace plat::detail

// The engine keeps its texts (error messages, captions, font faces) as
// Shift-JIS bytes, as the game expects; the sources are UTF-8. Every literal
// passes through qzText::Cp932 once, so each message has one spelling.
#pragma once

namespace qzText {
// Returns the CP932 bytes of a UTF-8 text; the result stays valid for the
// whole run (conversions are interned).
const char* Cp932(const char* utf8);
}  // namespace qzText

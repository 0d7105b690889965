// Word wrap of CP932 text, as the desktop's boxed text output does it with
// word breaks: lines end at line breaks and before the word that would pass
// the right edge. The boxed text output and the message box both wrap here.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace plat {

struct WrappedLine {
  std::string_view text;  // a part of the wrapped text, without line breaks
  int width;
};

// A double-byte glyph may start a line anywhere; a run of single-byte glyphs
// only after a space, so that a word too long for a line stands alone on it.
// `width` measures a piece of the text.
std::vector<WrappedLine> WrapCp932(std::string_view text, int maxWidth,
                                   const std::function<int(std::string_view)>& width);

}  // namespace plat

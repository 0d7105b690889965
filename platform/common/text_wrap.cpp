#include "platform/common/text_wrap.h"

#include <algorithm>

#include "platform/encoding.h"

namespace plat {
namespace {

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Byte length of the next unit a line may break after: a double-byte glyph,
// or a run of single-byte glyphs up to and including its spaces. Trailing
// spaces are part of the unit so that they vanish at a break.
size_t UnitLength(std::string_view s, size_t at) {
  const auto lead = [&](size_t i) { return IsCp932LeadByte(static_cast<unsigned char>(s[i])); };
  size_t i = at;
  if (lead(i)) {
    i = std::min(i + 2, s.size());
  } else {
    while (i < s.size() && s[i] != ' ' && !lead(i)) ++i;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  return i - at;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void WrapParagraph(std::string_view paragraph, int maxWidth, const std::function<int(std::string_view)>& width,
                   std::vector<WrappedLine>& lines) {
  size_t start = 0, end = 0;
  while (end < paragraph.size()) {
    const size_t next = end + UnitLength(paragraph, end);
    const std::string_view candidate = TrimSpaces(paragraph.substr(start, next - start));
    if (end > start && width(candidate) > maxWidth) {
      std::string_view line = TrimSpaces(paragraph.substr(start, end - start));
      lines.push_back({line, width(line)});
      start = end;
      continue;
    }
    end = next;
  }
  std::string_view line = TrimSpaces(paragraph.substr(start));
  lines.push_back({line, width(line)});
}

}  // namespace

std::vector<WrappedLine> WrapCp932(std::string_view text, int maxWidth,
                                   const std::function<int(std::string_view)>& width) {
  std::vector<WrappedLine> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    WrapParagraph(text.substr(pos, end - pos), maxWidth, width, lines);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    pos = end + 1;
  }
  return lines;
}

}  // namespace plat

// Word-wrapped text in a rectangle, as the desktop's boxed text output does
// it with word breaks: lines end at line breaks and before the word that
// would pass the right edge.
#include <algorithm>
#include <vector>

#include "platform/encoding.h"
#include "platform/text.h"

namespace plat {
namespace {

struct Line {
  std::string_view text;
  int width;
};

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

void WrapParagraph(const Font* font, std::string_view paragraph, int maxWidth, std::vector<Line>& lines) {
  size_t start = 0, end = 0;
  while (end < paragraph.size()) {
    const size_t next = end + UnitLength(paragraph, end);
    const std::string_view candidate = TrimSpaces(paragraph.substr(start, next - start));
    if (end > start && MeasureText(font, candidate).width > maxWidth) {
      std::string_view line = TrimSpaces(paragraph.substr(start, end - start));
      lines.push_back({line, MeasureText(font, line).width});
      start = end;
      continue;
    }
    end = next;
  }
  std::string_view line = TrimSpaces(paragraph.substr(start));
  lines.push_back({line, MeasureText(font, line).width});
}

std::vector<Line> Wrap(const Font* font, std::string_view text, int maxWidth) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    WrapParagraph(font, text.substr(pos, end - pos), maxWidth, lines);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    pos = end + 1;
  }
  return lines;
}

}  // namespace

int DrawTextBox(DrawingContext* context, const Font* font, const Rect& box, std::string_view cp932,
                TextAlign align, const TextPaint& paint) {
  const int cell = FontCellHeight(font);
  const std::vector<Line> lines = Wrap(font, cp932, box.right - box.left);
  int y = box.top;
  for (const Line& line : lines) {
    int x = box.left;
    if (align == TextAlign::Center) x = box.left + (box.right - box.left - line.width) / 2;
    if (align == TextAlign::Right) x = box.right - line.width;
    DrawString(context, font, x, y, line.text, paint, &box);
    y += cell;
  }
  return static_cast<int>(lines.size()) * cell;
}

Rect MeasureTextBox(const Font* font, const Rect& box, std::string_view cp932) {
  const std::vector<Line> lines = Wrap(font, cp932, box.right - box.left);
  int widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return {box.left, box.top, box.left + widest, box.top + static_cast<int>(lines.size()) * FontCellHeight(font)};
}

}  // namespace plat

// Word-wrapped text in a rectangle, as the desktop's boxed text output does
// it with word breaks.
#include <algorithm>
#include <vector>

#include "platform/common/text_wrap.h"
#include "platform/text.h"

namespace plat {
namespace {

// Each piece is measured with this font's text width, and the box width is the wrap limit, so a
// line is cut before the word that would pass the box's right edge.
std::vector<WrappedLine> Wrap(const Font* font, std::string_view text, int maxWidth) {
  return WrapCp932(text, maxWidth, [font](std::string_view piece) { return MeasureText(font, piece).width; });
}

}  // namespace

// Lines are stacked one font cell apart from box.top. The result is the lines times the cell
// height, even when that runs below the box; three lines in 12-pixel cells return 36.
int DrawTextBox(DrawingContext* context, const Font* font, const Rect& box, std::string_view cp932,
                TextAlign align, const TextPaint& paint) {
  const int cell = FontCellHeight(font);
  const std::vector<WrappedLine> lines = Wrap(font, cp932, box.right - box.left);
  int y = box.top;
  for (const WrappedLine& line : lines) {
    int x = box.left;
    if (align == TextAlign::Center) x = box.left + (box.right - box.left - line.width) / 2;
    if (align == TextAlign::Right) x = box.right - line.width;
    DrawString(context, font, x, y, line.text, paint, &box);
    y += cell;
  }
  return static_cast<int>(lines.size()) * cell;
}

// Text with no characters wraps to no lines and gives a zero-size rectangle at the box's top-left
// corner.
Rect MeasureTextBox(const Font* font, const Rect& box, std::string_view cp932) {
  const std::vector<WrappedLine> lines = Wrap(font, cp932, box.right - box.left);
  int widest = 0;
  for (const WrappedLine& line : lines) widest = std::max(widest, line.width);
  return {box.left, box.top, box.left + widest, box.top + static_cast<int>(lines.size()) * FontCellHeight(font)};
}

}  // namespace plat

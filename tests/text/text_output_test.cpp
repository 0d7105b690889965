// Plain, boxed and measured text on the back buffer: where it lands, its
// colours, Japanese text, alignment, wrapping and measures.
#include <string>

#include "text_fixture.h"

using namespace texttest;

namespace {

// Selects the standard font at the given height and escapement, sets the colours and transparency
// flag, draws one line at (x, y) and releases the font again, so each call starts with no font
// selected.
void Write(int x, int y, const std::string& cp932, uint32_t colour, uint32_t back, int transparent,
           int angle = 0, int height = 12) {
  qzDraw::SetFont(1, height, angle, 0, 0, 0);
  qzDraw::SetTextColor(colour, back, transparent);
  qzDraw::Text(x, y, cp932.c_str());
  qzDraw::EndFont();
}

}  // namespace

TEST_F(TextTest, TextLandsInItsCellInTheTextColour) {
  // Measuring first gives the cell the drawn text must stay inside; the height check confirms the
  // measured cell matches the 12 passed to Extent.
  const plat::TextExtent e = Extent("Zor Vadin");
  ASSERT_GT(e.width, 30);
  EXPECT_EQ(e.height, 12);
  // transparent = 1 leaves the navy background unwritten, so every non-zero pixel counted
  // afterwards comes from the glyphs.
  Write(100, 50, "Zor Vadin", kWhite, kNavy, 1);
  const Ink ink = BackInk(kWhitePixel);
  EXPECT_GT(ink.count, 40);
  EXPECT_EQ(ink.ofColour, ink.count) << "only the text colour, no smoothed fringe";
  // The right edge allows two pixels past the measured width for overhang; the bottom of 62 is the
  // start row 50 plus the 12-pixel cell.
  EXPECT_TRUE(ink.Inside(100, 50, 100 + e.width + 2, 62)) << ink.left << "," << ink.top << " " << ink.right
                                                          << "," << ink.bottom;
  // The ink starts within two pixels of x, so the text is not pushed right of its start point.
  EXPECT_LE(ink.left, 102);
}

TEST_F(TextTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  const plat::TextExtent e = Extent("ABC");
  // Opaque mode (transparent = 0) writes the background colour over the whole measured cell as
  // well as the glyphs.
  Write(200, 100, "ABC", kWhite, kNavy, 0);
  // The colour argument only affects ofColour; count here is every non-zero pixel in the cell, so
  // it must equal width × 12, e.g. a 20-pixel-wide "ABC" gives 240.
  const Ink cell = BackInk(0xFFFF, {200, 100, 200 + e.width, 112});
  EXPECT_EQ(cell.count, e.width * 12) << "every pixel of the cell is written";
  const Ink navy = BackInk(kNavyPixel);
  const Ink white = BackInk(kWhitePixel);
  EXPECT_GT(white.ofColour, 0);
  // Adding the exactly navy and exactly white pixels and comparing with all non-zero pixels rules
  // out any blended shade between them.
  EXPECT_EQ(navy.ofColour + white.ofColour, BackInk(0xFFFF).count) << "nothing else but the two colours";
  EXPECT_TRUE(BackInk(0xFFFF).Inside(200, 100, 200 + e.width + 2, 112));
}

TEST_F(TextTest, ShiftJisTextRendersItsGlyphs) {
  // Sjis turns the UTF-8 literal into CP932 bytes, the encoding the engine's text calls take.
  const std::string japanese = Sjis("日本語のテキスト");
  const plat::TextExtent e = Extent(japanese);
  // Eight full-width glyphs are about a cell wide each.
  EXPECT_GE(e.width, 8 * 10);
  // Together the two bounds allow 80 to 104 pixels for the eight glyphs at height 12.
  EXPECT_LE(e.width, 8 * 13);
  Write(10, 10, japanese, kWhite, 0, 1);
  const Ink ink = BackInk(kWhitePixel);
  EXPECT_GT(ink.count, 8 * 15) << "complex glyphs light many pixels";
  EXPECT_TRUE(ink.Inside(10, 10, 10 + e.width + 2, 22));
  // Not the same picture as a row of replacement marks.
  qzDraw::Clear();
  // Eight question marks match the glyph count, so a different pixel count shows the Japanese was
  // not drawn as replacement marks.
  Write(10, 10, "????????", kWhite, 0, 1);
  EXPECT_NE(BackInk(kWhitePixel).count, ink.count);
}

TEST_F(TextTest, HeightSetsTheCellAndAnEscapementTurnsTheText) {
  // The last two arguments are escapement 0 and height 24.
  Write(300, 300, "HHHH", kWhite, 0, 1, 0, 24);
  const Ink flat = BackInk(kWhitePixel);
  EXPECT_TRUE(flat.Inside(300, 300, 400, 324));
  // More than 12 lit rows show the height argument reached the font.
  EXPECT_GT(flat.bottom - flat.top, 12) << "taller than the 12-pixel font";
  qzDraw::Clear();
  // A quarter turn counter-clockwise: the line runs up from the start
  // point, the glyphs' tops facing left.
  Write(300, 300, "HHHH", kWhite, 0, 1, 90, 24);
  const Ink turned = BackInk(kWhitePixel);
  // Turned 90 degrees, the run's length (flat.right − 300) now rises from y = 300, and its
  // thickness spans x 298 to 326, the 24-pixel cell with two pixels either side.
  EXPECT_TRUE(turned.Inside(298, 300 - (flat.right - 300) - 2, 326, 302))
      << turned.left << "," << turned.top << " " << turned.right << "," << turned.bottom;
  // The turned text's vertical span must match the flat text's horizontal span within 2 pixels.
  EXPECT_NEAR(turned.bottom - turned.top, flat.right - flat.left, 2);
}

TEST_F(TextTest, TextIsNotClippedToTheClipRectangle) {
  // The clip's left edge at 180 lies to the right of the text's start at 150.
  qzDraw::SetClip(180, 0, 620, 600);
  Write(150, 10, "WWWWWW", kWhite, kNavy, 0);
  // A white pixel left of 180 shows Text ignores the clip rectangle.
  EXPECT_LT(BackInk(kWhitePixel).left, 180);
}

TEST_F(TextTest, DrawTextAlignsEachLineInTheRectangle) {
  const std::string word = "Zorvadin";
  const plat::TextExtent e = Extent(word);
  struct Row {
    int align;
    int expectedLeft;
  };
  // Expected first ink column per align value: 0 at the rectangle's left 100, 1 centred in its
  // 300-pixel width (a 60-pixel word gives 100 + 120 = 220), 2 flush with the right edge 400.
  const Row rows[] = {{0, 100}, {1, 100 + (300 - e.width) / 2}, {2, 400 - e.width}};
  for (const Row& r : rows) {
    // Labels any failure with the align value under test.
    SCOPED_TRACE(r.align);
    qzDraw::Clear();
    qzDraw::SetFont(1, 12, 0, 0, 0, 0);
    qzDraw::SetTextColor(kWhite, kNavy, 0);
    qzDraw::DrawText(100, 40, 400, 200, word.c_str(), r.align);
    qzDraw::EndFont();
    // DrawTextRect, read after DrawText, keeps the passed left and bottom whatever the alignment.
    EXPECT_EQ(DrawTextRect.left, 100);
    EXPECT_EQ(DrawTextRect.bottom, 200);
    const Ink ink = BackInk(0xFFFF);
    EXPECT_EQ(ink.left, r.expectedLeft);
    // Opaque mode fills the cell from the rectangle's top, so the ink starts exactly at 40 and
    // spans exactly the measured width.
    EXPECT_EQ(ink.top, 40);
    EXPECT_EQ(ink.right, r.expectedLeft + e.width);
  }
  qzDraw::Clear();
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  // No text colour is set and align is 3; the check below expects no pixel at all.
  qzDraw::DrawText(100, 40, 400, 200, word.c_str(), 3);
  qzDraw::EndFont();
  EXPECT_EQ(BackInk(0xFFFF).count, 0) << "align 3 draws nothing";
}

TEST_F(TextTest, DrawTextWrapsAtWordsAndStaysInsideTheRectangle) {
  const std::string text = "one two three four five six seven eight nine ten";
  // The rectangle is exactly as wide as "three four", so no line can hold more than that.
  const int wordWidth = Extent("three four").width;
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  qzDraw::SetTextColor(kWhite, kNavy, 0);
  // The rectangle runs from y 20 to 50: two full 12-pixel lines and 6 rows of a third.
  qzDraw::DrawText(50, 20, 50 + wordWidth, 50, text.c_str(), 0);
  qzDraw::EndFont();
  const Ink ink = BackInk(0xFFFF);
  EXPECT_TRUE(ink.Inside(50, 20, 50 + wordWidth, 50)) << "clipped to the rectangle";
  // Lines start at 20, 32 and 44; the third would reach 56, so ink ending exactly at 50 shows it
  // was drawn and cut at the rectangle's bottom.
  EXPECT_EQ(ink.bottom, 50) << "the third line is cut at the bottom";
  // The first line holds "one two" and breaks before "three".
  EXPECT_EQ(BackInk(0xFFFF, {50, 20, 400, 32}).right, 50 + Extent("one two").width);
}

TEST_F(TextTest, DrawTextBreaksJapaneseBetweenGlyphsAndAtLineBreaks) {
  // Ten glyphs, a newline, then one more glyph.
  const std::string text = Sjis("あいうえおかきくけこ") + "\n" + Sjis("さ");
  const int glyph = Extent(Sjis("あ")).width;
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  // The width is exactly four glyphs and the text has no spaces, so lines can only break between
  // glyphs.
  qzDraw::MeasureText(0, 0, glyph * 4, 300, text.c_str());
  qzDraw::EndFont();
  // 10 glyphs at 4 a line make 3 lines, and the break a fourth.
  EXPECT_EQ(TextMeasureRect.bottom, 4 * 12);
  // The measured width is at most four glyphs and at most 4 pixels less.
  EXPECT_LE(TextMeasureRect.right, glyph * 4);
  EXPECT_GE(TextMeasureRect.right, glyph * 4 - 4);
}

TEST_F(TextTest, MeasureTextGrowsWithTheTextAndDrawsNothing) {
  // Each measurement selects and releases the font around MeasureText and returns a copy of the
  // TextMeasureRect that call leaves.
  auto measure = [](const std::string& text, int right) {
    qzDraw::SetFont(1, 12, 0, 0, 0, 0);
    qzDraw::MeasureText(30, 40, right, 500, text.c_str());
    qzDraw::EndFont();
    return TextMeasureRect;
  };
  const plat::Rect one = measure("word", 700);
  const plat::Rect two = measure("word word", 700);
  const plat::Rect three = measure("word word word", 700);
  EXPECT_EQ(one.left, 30);
  EXPECT_EQ(one.top, 40);
  // One unwrapped line from top 40 ends at 52, one 12-pixel line.
  EXPECT_EQ(one.bottom, 52);
  EXPECT_LT(one.right, two.right);
  EXPECT_LT(two.right, three.right);
  EXPECT_EQ(three.bottom, 52);
  // Wrapped in a narrow rectangle: one word a line, the rectangle as wide as
  // a word.
  const plat::Rect narrow = measure("word word word", 30 + (one.right - 30) + 5);
  // The rectangle is one word plus 5 pixels wide (a 25-pixel "word" gives a right edge of 60), too
  // narrow for "word word", so three lines end at 40 + 36 = 76.
  EXPECT_EQ(narrow.bottom, 40 + 3 * 12);
  // The right edge shrinks to the widest line, the single word, not the rectangle's edge.
  EXPECT_EQ(narrow.right, one.right);
  // A word wider than the rectangle widens it.
  const plat::Rect wide = measure("incomprehensibilities", 40);
  // A right edge of 40 leaves 10 pixels; the unbreakable word stays on one line and pushes the
  // right edge past 40.
  EXPECT_GT(wide.right, 40);
  EXPECT_EQ(wide.bottom, 52);
  // None of the MeasureText calls wrote a pixel.
  EXPECT_EQ(BackInk(0xFFFF).count, 0);
}

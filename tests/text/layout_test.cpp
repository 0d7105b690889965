// The laid-out and smoothed text: glyph boxes, margins, hanging punctuation,
// line breaks, the bottom, the colour guard, the copy, the typewriter and the
// 2:1 reduction.
#include <string>

#include "engine/qz_system.h"
#include "engine/qz_text_layout.h"
#include "text_fixture.h"

using namespace texttest;

namespace {

// Compared in place of 0xFFFF wherever the smoothed path writes white.
constexpr uint16_t kSmoothWhite = 0xFFDF;

class LayoutTest : public TextTest {
 protected:
  void Layout(int x, int y, int right, int bottom, const std::string& text, uint16_t style = 0,
              bool prepare = false) {
    // Small font, face 1 at 12 high, white on red. With prepare set, PrepareText draws into the
    // text object and not onto the back buffer.
    qzDraw::SetFont(1, 12, 0, 0, 0, 0);
    qzDraw::SetTextColor(kWhite, kRed, 0);
    (prepare ? qzDraw::PrepareText : qzDraw::LayoutText)(x, y, right, bottom, text.c_str(), style);
    qzDraw::EndFont();
  }
  void Smooth(int x, int y, int right, int bottom, const std::string& text, uint16_t style = 0) {
    // Smoothed text is drawn with the large, double-size font and then reduced.
    qzDraw::SetLargeFont(1, 12);
    qzDraw::SetTextColor(kWhite, kRed, 0);
    qzDraw::SmoothText(x, y, right, bottom, text.c_str(), style);
    qzDraw::EndLargeFont();
  }
  // Width of one glyph as the plain layout records it.
  int GlyphWidth(const std::string& glyph) {
    Layout(0, 0, 800, 600, glyph);
    // Entry 0 covers the whole box, so the first glyph is entry 1.
    return GlyphRectTable[1].right - GlyphRectTable[1].left;
  }
  static GlyphRect At(int k) { return GlyphRectTable[k]; }
};

void ExpectRect(const GlyphRect& r, int left, int top, int right, int bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

}  // namespace

TEST_F(LayoutTest, StylesWidenAndDeepenEachGlyph) {
  const int w = GlyphWidth(Sjis("字"));
  ASSERT_GT(w, 8);
  struct Row {
    uint16_t style;
    int extraWidth, extraHeight;
  };
  // 0x100 adds a pixel to both width and height, 0x200 to width only, 0x400 to height only. 0x700
  // adds all three, giving 2 and 2.
  const Row rows[] = {{0, 0, 0}, {0x100, 1, 1}, {0x200, 1, 0}, {0x400, 0, 1}, {0x700, 2, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.style);
    Layout(20, 30, 800, 600, Sjis("字字"), r.style);
    // Two glyphs and entry 0 make 3.
    ASSERT_EQ(GlyphCount, 3);
    ExpectRect(At(1), 20, 30, 20 + w + r.extraWidth, 30 + 12 + r.extraHeight);
    EXPECT_EQ(At(2).left, 20 + w + r.extraWidth);
  }
}

TEST_F(LayoutTest, ShadowAndBoldDrawTheGlyphAgainOffset) {
  // 0x100 adds a red copy of the glyph. 0x600 widens the white ink by one pixel right and down and
  // lights more pixels.
  Layout(50, 50, 800, 600, "H", 0x100);
  const Ink text = FindInk(BackBuffer, kWhitePixel, 0);
  const Ink shadow = BackInk(kRedPixel);
  ASSERT_GT(text.ofColour, 0);
  ASSERT_GT(shadow.ofColour, 0);
  qzDraw::Clear();
  Layout(50, 50, 800, 600, "H", 0);
  const Ink plain = BackInk(kWhitePixel);
  EXPECT_EQ(BackInk(kRedPixel).ofColour, 0);
  qzDraw::Clear();
  Layout(50, 50, 800, 600, "H", 0x600);
  const Ink bold = BackInk(kWhitePixel);
  EXPECT_EQ(bold.right, plain.right + 1);
  EXPECT_EQ(bold.bottom, plain.bottom + 1);
  EXPECT_GT(bold.count, plain.count);
}

TEST_F(LayoutTest, AGlyphEndingAtTheMarginStaysButMovesDownWhenSmoothed) {
  const int w = GlyphWidth("A");
  // The second A ends exactly on the margin at 10 + 2w and stays. The third moves to x 10, one
  // 12-pixel line down.
  Layout(10, 10, 10 + 2 * w, 600, "AAA");
  ASSERT_EQ(GlyphCount, 4);
  ExpectRect(At(2), 10 + w, 10, 10 + 2 * w, 22);
  EXPECT_EQ(At(3).left, 10);
  EXPECT_EQ(At(3).top, 22);

  // At double size the glyph's half width, rounded up to even pixels first.
  qzDraw::SetLargeFont(1, 12);
  const int doubled = plat::MeasureText(FontHandle, "A").width;
  qzDraw::EndLargeFont();
  // For example, a doubled width of 13 gives a half of 7.
  const int half = (doubled + (doubled & 1)) / 2;
  // Smoothed, a glyph that would end exactly on the margin moves down as well, so each line holds
  // a single A.
  Smooth(10, 10, 10 + 2 * half, 600, "AAA");
  ASSERT_EQ(GlyphCount, 4);
  ExpectRect(At(1), 10, 10, 10 + half, 22);
  EXPECT_EQ(At(2).left, 10);
  EXPECT_EQ(At(2).top, 22);
  EXPECT_EQ(At(3).top, 34) << "two glyphs end at the margin again";
}

TEST_F(LayoutTest, HangingPunctuationStaysOnItsLine) {
  const int w = GlyphWidth(Sjis("あ"));
  // The margin fits two kana. 。 hangs past it on line one and is drawn there, and う starts line
  // two.
  Layout(100, 100, 100 + 2 * w, 600, Sjis("あい。う"));
  ASSERT_EQ(GlyphCount, 4) << "the hanging glyph leaves no entry";
  EXPECT_EQ(At(2).top, 100);
  ExpectRect(At(3), 100, 112, 100 + w, 124);
  EXPECT_GT(BackInk(0xFFFF, {100 + 2 * w, 100, 100 + 3 * w, 112}).count, 0) << "drawn past the margin";
  // Any other glyph moves to the next line.
  Layout(100, 100, 100 + 2 * w, 600, Sjis("あいうえ"));
  ASSERT_EQ(GlyphCount, 5);
  ExpectRect(At(3), 100, 112, 100 + w, 124);
}

TEST_F(LayoutTest, LineBreaksLeaveNoEntriesAndMoveThePenDown) {
  // Each break moves the pen down one 12-pixel line without adding an entry, so only entry 0
  // remains.
  Layout(40, 40, 800, 600, "\n\n");
  EXPECT_EQ(GlyphCount, 1);
  Layout(40, 40, 800, 600, "\n\nA");
  ASSERT_EQ(GlyphCount, 2);
  EXPECT_EQ(At(1).left, 40);
  EXPECT_EQ(At(1).top, 40 + 2 * 12);
  // The low byte of the style adds spacing to each line.
  Layout(40, 40, 800, 600, "\nA", 5);
  EXPECT_EQ(At(1).top, 40 + 17);
}

TEST_F(LayoutTest, TheLayoutStopsBeforeALineThatWouldReachTheBottom) {
  const int w = GlyphWidth("A");
  // Lines at y 0 and 12 fit. A third line at 24 would end at 36, past 30, so six glyphs remain,
  // plus entry 0.
  Layout(0, 0, 3 * w, 30, "AAAAAAAAA");
  EXPECT_EQ(GlyphCount, 7) << "two lines of three";
}

TEST_F(LayoutTest, DarkColoursAreLiftedOffTheColourKey) {
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  // A colour with every channel under 0x10 is lifted to 0x101010. One channel at 0x10 keeps the
  // colour as it is, as the second pair shows.
  qzDraw::SetTextColor(0x050F05, 0x0F0F0F, 0);
  qzDraw::LayoutText(0, 0, 800, 600, "A", 0x100);
  EXPECT_EQ(TextColor, 0x101010u);
  EXPECT_EQ(TextBackColor, 0x101010u);
  qzDraw::SetTextColor(0x100000, 0x000010, 0);
  qzDraw::LayoutText(0, 0, 800, 600, "A", 0);
  EXPECT_EQ(TextColor, 0x100000u);
  EXPECT_EQ(TextBackColor, 0x000010u);
  qzDraw::EndFont();
}

TEST_F(LayoutTest, PreparedTextStaysInTheTextObjectUntilTyped) {
  Layout(300, 200, 800, 600, "ABC");
  // Plain layout draws onto the back buffer, inside the box in entry 0.
  const Ink shown = BackInk(kWhitePixel);
  EXPECT_TRUE(shown.Inside(At(0).left, At(0).top, At(0).right, At(0).bottom));
  EXPECT_GT(shown.count, 0);
  EXPECT_EQ(LayoutCopyOn, 1);

  qzDraw::Clear();
  Layout(300, 200, 800, 600, "ABC", 0, true);
  EXPECT_EQ(BackInk(0xFFFF).count, 0);
  EXPECT_EQ(FindInk(Obj(TextObject), kWhitePixel).count, shown.count);
  EXPECT_EQ(LayoutCopyOn, 1);

  // One glyph more a period, the first one period late.
  FrameDelta = 0.1f;
  std::vector<int> revealed;
  int done = 0, frames = 0;
  while (!done && frames < 20) {
    qzDraw::Clear();
    done = qzDraw::TypeText(0.1f);
    int glyphs = 0;
    for (int k = 1; k < GlyphCount; ++k)
      if (BackInk(0xFFFF, {At(k).left, At(k).top, At(k).right, At(k).bottom}).count > 0) ++glyphs;
    revealed.push_back(glyphs);
    ++frames;
  }
  // Six calls at 0.1 s: nothing on the first two, then one glyph more each call. The sixth call
  // reports done with all three shown.
  EXPECT_EQ(revealed, (std::vector<int>{0, 0, 1, 2, 3, 3}));
  EXPECT_EQ(BackInk(kWhitePixel).count, shown.count);
  EXPECT_EQ(qzDraw::TypeText(0.1f), 1);
}

TEST_F(LayoutTest, TypingWithNoPeriodShowsTheWholeBoxAtOnce) {
  Layout(300, 200, 800, 600, "ABC", 0, true);
  // A period of 0 reveals everything in one call.
  EXPECT_EQ(qzDraw::TypeText(0), 1);
  EXPECT_EQ(RevealCount, GlyphCount + 1);
  EXPECT_GT(BackInk(kWhitePixel).count, 0);
}

TEST_F(LayoutTest, AVeryLongTextFillsTheGlyphTableAndStops) {
  // 5000 glyphs would overflow the table. Both layouts stop with it full.
  Layout(0, 0, 800, 600, std::string(5000, 'i'));
  EXPECT_EQ(GlyphCount, GlyphRectCapacity);
  Smooth(0, 0, 800, 600, std::string(5000, 'i'));
  EXPECT_EQ(GlyphCount, GlyphRectCapacity);
}

TEST_F(LayoutTest, SmoothedTextLandsInItsBoxMixedIntoTheBackground) {
  Smooth(200, 100, 600, 300, Sjis("なめらか") + "\n" + Sjis("文字"));
  // な め ら か fill entries 1-4. The break adds none, so 文 is entry 5 at x 200, one line down.
  ASSERT_EQ(GlyphCount, 7);
  EXPECT_EQ(At(5).left, 200);
  EXPECT_EQ(At(5).top, 112);
  // Inside a stroke the reduction gives full channels at five bits each:
  // white without green's lowest bit.
  const Ink ink = BackInk(kSmoothWhite);
  EXPECT_GT(ink.count, 40);
  EXPECT_TRUE(ink.Inside(200, 100, At(0).right, At(0).bottom));
  EXPECT_GT(ink.ofColour, 0);
  EXPECT_LT(ink.ofColour, ink.count) << "edge pixels are mixed";
}

TEST_F(LayoutTest, SmoothCopyMixesEdgePixelsWithTheBackground) {
  // 565 pixels built with green shifted by 6, so each channel is a 5-bit value read at shifts 11,
  // 6 and 0.
  const uint16_t a = (20 << 11) | (10 << 6) | 4, b = (6 << 11) | (30 << 6) | 31;
  const uint16_t background = (3 << 11) | (7 << 6) | 9;
  Paint(Obj(LargeTextObject), [&](int x, int y) -> uint16_t {
    if (x == 2 && y == 2) return a;
    if (x == 3 && y == 2) return b;
    return 0;
  });
  Paint(BackBuffer, [&](int, int) { return background; });
  qzDraw::ClearObject(TextObject);
  ASSERT_EQ(qzDraw::SmoothCopy(100, 100, 0, 0, 8, 8), 1);
  // Destination (1, 1) sees both pixels in its 3 x 3 block.
  auto channel = [](uint16_t p, int shift) { return (p >> shift) & 31; };
  // Red, for example: (20 + 6 + 31 + 6 × 3) / 8 = 75 / 8 = 9, capped at 31.
  uint16_t expected = 0;
  for (int shift : {11, 6, 0})
    expected |= static_cast<uint16_t>(
        std::min((channel(a, shift) + channel(b, shift) + 31 + 6 * channel(background, shift)) / 8, 31) << shift);
  EXPECT_EQ(PixelAt(Obj(TextObject), 101, 101), expected);
  EXPECT_EQ(PixelAt(Obj(TextObject), 100, 100), 0) << "no text pixel: left transparent";
  EXPECT_EQ(PixelAt(Obj(TextObject), 103, 103), 0);
  // Destination (0, 0) leaves out the column and row before its centre, so
  // a pixel there counts for nothing.
  EXPECT_EQ(PixelAt(Obj(TextObject), 100, 101), 0);
}

TEST_F(LayoutTest, SmoothCopyIsClippedAndGivesUpWhenALockFails) {
  Paint(Obj(LargeTextObject), [](int, int) -> uint16_t { return 0xFFFF; });
  qzDraw::ClearObject(TextObject);
  qzDraw::SetClip(102, 0, 800, 600);
  ASSERT_EQ(qzDraw::SmoothCopy(100, 100, 0, 0, 8, 8), 1);
  // With the clip at x 102, the destination columns 100 and 101 stay empty.
  const Ink ink = FindInk(Obj(TextObject), kSmoothWhite);
  EXPECT_EQ(ink.left, 102);
  EXPECT_EQ(ink.right, 104);
  EXPECT_EQ(ink.bottom, 104);
  // Only the pixels away from the first row and column see a full block.
  EXPECT_EQ(ink.ofColour, 3);

  // Holding the text object's drawing context makes SmoothCopy give up with 0. The large text
  // object must not be left locked.
  plat::DrawingContext* held = plat::GetDrawingContext(Obj(TextObject));
  EXPECT_EQ(qzDraw::SmoothCopy(100, 100, 0, 0, 8, 8), 0);
  plat::ReleaseDrawingContext(held);
  plat::LockedSurface lock;
  ASSERT_EQ(plat::LockSurface(Obj(LargeTextObject), &lock), plat::DisplayResult::Ok) << "left unlocked";
  plat::UnlockSurface(Obj(LargeTextObject));
}

// The installed-font table, the face mapping and the font description the
// font operations fill.
#include <cstring>
#include <string>

#include "text_fixture.h"

using namespace texttest;

namespace {

// Linear search of the first FontCount entries. Returns the first entry with exactly this face
// name, or nullptr.
const FontEntry* Listed(const char* face) {
  for (int i = 0; i < FontCount; ++i)
    if (std::strcmp(FontTable[i].faceName, face) == 0) return &FontTable[i];
  return nullptr;
}

}  // namespace

TEST_F(TextTest, ScreenSetUpListsTheInstalledFacesWithTheirKinds) {
  ASSERT_NE(TextFont, nullptr);
  ASSERT_GT(FontCount, 0);
  EXPECT_LE(FontCount, FontTableSize);
  const FontEntry* gothic = Listed("IPAGothic");
  ASSERT_NE(gothic, nullptr);
  EXPECT_EQ(gothic->charSet, 128);
  EXPECT_EQ(gothic->kind, 1);
  for (int i = 0; i < FontCount; ++i) {
    const FontEntry& e = FontTable[i];
    SCOPED_TRACE(e.faceName);
    // kind follows charSet: 128 gives 1, 2 gives 3, and any other set gives 2.
    EXPECT_EQ(e.kind, e.charSet == 128 ? 1 : e.charSet == 2 ? 3 : 2);
    EXPECT_LT(std::strlen(e.faceName), 36u);
    // Listed returns the first match, so getting &e back for every entry shows that no name is
    // listed twice.
    EXPECT_EQ(Listed(e.faceName), &e) << "each face once";
  }
  // Unused slots keep kind -1.
  for (int i = FontCount; i < FontTableSize; ++i) EXPECT_EQ(FontTable[i].kind, -1);
}

TEST_F(TextTest, TheListingStopsAtTwoHundredFaces) {
  // Listing starts from an empty table. Over 250 faces the return values sum to 200, and FontCount
  // stops at 200.
  FontCount = 0;
  int accepted = 0;
  for (int i = 0; i < 250; ++i) {
    const std::string face = "Face" + std::to_string(i);
    accepted += qzDraw::EnumFontProc(face.c_str(), i % 3 == 0 ? 2 : 0);
  }
  EXPECT_EQ(accepted, 200);
  EXPECT_EQ(FontCount, 200);
  EXPECT_STREQ(FontTable[199].faceName, "Face199");
  // Face 198 has 198 % 3 == 0, so character set 2. Face 199 gets 0.
  EXPECT_EQ(FontTable[198].kind, 3);  // symbol set
  EXPECT_EQ(FontTable[199].kind, 2);
}

TEST(FontFiles, StandardFacesMapToTheIpaFonts) {
  // The two standard Japanese face names each resolve to an IPA family.
  EXPECT_EQ(plat::FindFontFile("標準明朝").family, "IPAMincho");
  EXPECT_EQ(plat::FindFontFile("標準ゴシック").family, "IPAGothic");
  // An unknown face is substituted, never left without a file.
  EXPECT_FALSE(plat::FindFontFile("No Such Face Anywhere").path.empty());
}

TEST_F(TextTest, SetFontFillsTheDescription) {
  struct Row {
    int face, height, angle, weight, italic, underline;
    const char* faceUtf8;
    int32_t lfWeight;
    uint8_t lfItalic, lfUnderline;
  };
  // Face 0 is Mincho and 1 is Gothic, while face 7 keeps the previous face. Weight 0 gives 400, 1
  // gives 700, and 5 gives 0. The third row shows italic 0x101 giving 1 and underline 0x300 giving
  // 0.
  const Row rows[] = {
      {0, 20, 0, 0, 0, 0, "標準明朝", 400, 0, 0},
      {1, 12, 45, 1, 1, 1, "標準ゴシック", 700, 1, 1},
      {7, 16, -30, 5, 0x101, 0x300, "標準ゴシック", 0, 1, 0},  // other face: kept
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.face);
    qzDraw::SetFont(r.face, r.height, r.angle, r.weight, r.italic, r.underline);
    EXPECT_EQ(std::string(TextFont->lfFaceName), Sjis(r.faceUtf8));
    EXPECT_EQ(TextFont->lfHeight, r.height);
    EXPECT_EQ(FontHeight, r.height);
    EXPECT_EQ(TextFont->lfWidth, 0);
    // The angle is stored in tenths, so 45 becomes 450.
    EXPECT_EQ(TextFont->lfEscapement, r.angle * 10);
    EXPECT_EQ(TextFont->lfWeight, r.lfWeight);
    EXPECT_EQ(TextFont->lfItalic, r.lfItalic);
    EXPECT_EQ(TextFont->lfUnderline, r.lfUnderline);
    EXPECT_EQ(TextFont->lfCharSet, 128);
    EXPECT_NE(TextDC, nullptr);
    // EndFont releases the text context and the font handle, and every row must end with both
    // null.
    qzDraw::EndFont();
    EXPECT_EQ(TextDC, nullptr);
    EXPECT_EQ(FontHandle, nullptr);
  }
  EXPECT_EQ(TextFont->lfOrientation, 0);
  EXPECT_EQ(TextFont->lfQuality, 0);
}

TEST_F(TextTest, LargeFontIsTwiceTheSizeOnTheLargeTextObject) {
  // SetLargeFont doubles the height (9 → 18) and resets weight, angle, italic and underline,
  // whatever SetFont set before. Face 0 is Mincho.
  qzDraw::SetFont(1, 12, 30, 1, 1, 1);
  qzDraw::EndFont();
  qzDraw::SetLargeFont(0, 9);
  EXPECT_EQ(FontHeight, 18);
  EXPECT_EQ(TextFont->lfHeight, 18);
  EXPECT_EQ(TextFont->lfWeight, 400);
  EXPECT_EQ(TextFont->lfEscapement, 0);
  EXPECT_EQ(TextFont->lfItalic, 0);
  EXPECT_EQ(TextFont->lfUnderline, 0);
  EXPECT_EQ(std::string(TextFont->lfFaceName), Sjis("標準明朝"));
  // The large text object's context is held, the back buffer is free.
  plat::LockedSurface lock;
  // While the large font is set, its object's drawing context is held, so the object cannot be
  // locked. The back buffer still can, and EndLargeFont frees the object again.
  EXPECT_EQ(plat::LockSurface(Obj(LargeTextObject), &lock), plat::DisplayResult::Failed);
  ASSERT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  plat::UnlockSurface(BackBuffer);
  qzDraw::EndLargeFont();
  ASSERT_EQ(plat::LockSurface(Obj(LargeTextObject), &lock), plat::DisplayResult::Ok);
  plat::UnlockSurface(Obj(LargeTextObject));
}

TEST_F(TextTest, FaceByNameTakesTheListedCharacterSet) {
  FontCount = 0;
  // The second argument is the character set. By-name faces take the listed set, and an unlisted
  // name falls back to 128.
  qzDraw::EnumFontProc("Westfont", 0);
  qzDraw::EnumFontProc("Symbolic", 2);
  qzDraw::SetFontByName("Westfont", 12, 0, 0, 0, 0);
  EXPECT_EQ(TextFont->lfCharSet, 0);
  EXPECT_STREQ(TextFont->lfFaceName, "Westfont");
  qzDraw::EndFont();
  qzDraw::SetLargeFontByName("Symbolic", 8);
  EXPECT_EQ(TextFont->lfCharSet, 2);
  // Large size 8 doubles to 16.
  EXPECT_EQ(FontHeight, 16);
  qzDraw::EndLargeFont();
  qzDraw::SetFontByName("Unlisted", 12, 0, 0, 0, 0);
  EXPECT_EQ(TextFont->lfCharSet, 128);
  qzDraw::EndFont();
}

TEST_F(TextTest, LongFaceNamesAreCutAtAGlyphBoundary) {
  // 15 double-byte glyphs and 2 letters: 32 bytes, one more than fits.
  const std::string face = Sjis("あいうえおかきくけこさしすせそ") + "xy";
  qzDraw::SetFontByName(face.c_str(), 12, 0, 0, 0, 0);
  EXPECT_EQ(std::string(TextFont->lfFaceName), face.substr(0, 31));
  qzDraw::EndFont();
  // Here the cut would fall inside a glyph: the whole glyph goes.
  const std::string odd = "xy" + Sjis("あいうえおかきくけこさしすせそ");
  qzDraw::SetFontByName(odd.c_str(), 12, 0, 0, 0, 0);
  // The glyphs take bytes 2..31, so byte 30 starts the last one. A 31-byte cut would keep half of
  // that glyph, so 30 bytes remain.
  EXPECT_EQ(std::string(TextFont->lfFaceName), odd.substr(0, 30));
  qzDraw::EndFont();
}

TEST_F(TextTest, ColoursAreKeptAsGivenAndAnyNonZeroFlagIsTransparent) {
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  // Colours are stored as given. The flag 5 makes the background transparent, so no background
  // pixel appears.
  qzDraw::SetTextColor(0x123456, 0xABCDEF, 5);
  EXPECT_EQ(TextColor, 0x123456u);
  EXPECT_EQ(TextBackColor, 0xABCDEFu);
  qzDraw::Text(10, 10, "W");
  qzDraw::EndFont();
  const uint16_t back = plat::ColorToPixel(0xABCDEF, plat::Masks565);
  EXPECT_EQ(BackInk(back).ofColour, 0) << "no background behind transparent text";
  EXPECT_GT(BackInk(plat::ColorToPixel(0x123456, plat::Masks565)).ofColour, 0);
}

TEST_F(TextTest, FreeFontsDropsTheDescriptionAndFontsThenDoNothing) {
  // After FreeFonts, TextFont is null, and SetFont, Text and EndFont run without drawing anything.
  qzDraw::FreeFonts();
  EXPECT_EQ(TextFont, nullptr);
  qzDraw::SetFont(1, 12, 0, 0, 0, 0);
  qzDraw::SetTextColor(kWhite, kNavy, 0);
  qzDraw::Text(10, 10, "W");
  qzDraw::EndFont();
  EXPECT_EQ(BackInk(kWhitePixel).count, 0);
}

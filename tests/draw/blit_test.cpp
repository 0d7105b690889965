// Fills and the clipped copies onto the back buffer.
#include "draw_fixture.h"

using namespace drawtest;

namespace {

// Where a copy was expected to land: destination rectangle and the source
// pixel (sx, sy) it shows at its top-left.
struct Landing {
  int left, top, right, bottom;
  int sx, sy;
};
}  // namespace

class Blits : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Up(200, 150);
    qzDraw::SetClip(50, 40, 150, 110);
    picture = MakeObject(40, 30, Pattern);
    qzDraw::FillRect(0, 0, 200, 150, kBackground);
  }

  // Every back-buffer pixel is the picture's inside `land` and the
  // background elsewhere.
  void ExpectOnly(const Landing& land) {
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x) {
        bool inside = x >= land.left && x < land.right && y >= land.top && y < land.bottom;
        uint16_t want = inside ? Pattern(land.sx + x - land.left, land.sy + y - land.top) : kBackground;
        ASSERT_EQ(PixelAt(BackBuffer, x, y), want) << "at " << x << "," << y;
      }
  }
  int picture = 0;
};

TEST_F(Blits, ClippedAtEveryEdgeOfTheClipRectangle) {
  struct Case {
    const char* name;
    int x, y;
    Landing land;
  };
  const Case cases[] = {
      {"inside", 60, 50, {60, 50, 100, 80, 0, 0}},
      {"over the left edge", 40, 50, {50, 50, 80, 80, 10, 0}},
      {"over the right edge", 130, 50, {130, 50, 150, 80, 0, 0}},
      {"over the top edge", 60, 25, {60, 40, 100, 55, 0, 15}},
      {"over the bottom edge", 60, 95, {60, 95, 100, 110, 0, 0}},
      {"over the top-left corner", 45, 35, {50, 40, 85, 65, 5, 5}},
      {"over the bottom-right corner", 140, 100, {140, 100, 150, 110, 0, 0}},
      {"wholly left", 5, 50, {0, 0, 0, 0, 0, 0}},
      {"wholly right", 160, 50, {0, 0, 0, 0, 0, 0}},
      {"wholly above", 60, 0, {0, 0, 0, 0, 0, 0}},
      {"wholly below", 60, 120, {0, 0, 0, 0, 0, 0}},
      {"touching the right edge", 150, 50, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qzDraw::FillRect(0, 0, 200, 150, kBackground);
    qzDraw::BlitOpaque(c.x, c.y, picture, 0, 0, 40, 30);
    ExpectOnly(c.land);
  }
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Blits, PictureWiderThanTheClipShowsOnlyItsMiddle) {
  int wide = MakeObject(180, 10, Pattern);
  qzDraw::BlitOpaque(10, 60, wide, 0, 0, 180, 10);
  EXPECT_EQ(PixelAt(BackBuffer, 49, 60), kBackground);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 60), Pattern(40, 0));
  EXPECT_EQ(PixelAt(BackBuffer, 149, 69), Pattern(139, 9));
  EXPECT_EQ(PixelAt(BackBuffer, 150, 69), kBackground);
}

TEST_F(Blits, KeyedCopySkipsTheKeyAndOnlyTheKey) {
  int holes = MakeObject(8, 8, [](int x, int y) { return static_cast<uint16_t>((x + y) % 3 == 0 ? 0 : 0x8000 + x); });
  qzDraw::Blit(60, 50, holes, 0, 0, 8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(PixelAt(BackBuffer, 60 + x, 50 + y), (x + y) % 3 == 0 ? kBackground : 0x8000 + x);
  qzDraw::BlitOpaque(60, 50, holes, 0, 0, 8, 8);
  EXPECT_EQ(PixelAt(BackBuffer, 60, 50), 0);
}

// Source rectangles are not checked against the picture by the callers; one
// reaching outside it is refused whole rather than read out of bounds.
TEST_F(Blits, SourceRectangleOutsideThePictureDrawsNothing) {
  qzDraw::Blit(60, 50, picture, 30, 20, 50, 40);
  qzDraw::Blit(60, 50, picture, -5, 0, 10, 10);
  qzDraw::Blit(60, 50, 0, 0, 0, 10, 10);         // a failed load's number 0 draws the work surface
  qzDraw::Blit(60, 50, 2000, 0, 0, 10, 10);      // no such object
  qzDraw::Blit(60, 50, FirstLoadedObject + 5, 0, 0, 10, 10);  // a free record
  qzDraw::FillRect(60, 50, 70, 60, kBackground);
  ExpectOnly({0, 0, 0, 0, 0, 0});
}

TEST_F(Blits, ObjectDestinationsAreClippedToTheClipRectangleToo) {
  int target = MakeObject(200, 150, [](int, int) { return kBackground; });
  qzDraw::BlitOpaqueToObject(target, 40, 50, picture, 0, 0, 40, 30);
  EXPECT_EQ(PixelAt(Obj(target), 45, 50), kBackground);
  EXPECT_EQ(PixelAt(Obj(target), 50, 50), Pattern(10, 0));
  qzDraw::BlitToObject(target, 60, 50, picture, 0, 0, 40, 30);
  EXPECT_EQ(PixelAt(Obj(target), 60, 50), Pattern(0, 0));
}

TEST_F(Blits, StretchIsClippedAlikeOnBothPaths) {
  qzDraw::SetClip(180, 0, 620, 600);
  for (int canStretch : {1, 0}) {
    SCOPED_TRACE(canStretch ? "device" : "drawing functions");
    qzDraw::Release();
    Up(800, 600);
    qzDraw::SetClip(180, 0, 620, 600);
    int caption = MakeObject(55, 10, [](int x, int) { return static_cast<uint16_t>(0x100 + x); });
    CanStretch = canStretch;
    qzDraw::FillRect(0, 0, 800, 600, kBackground);
    qzDraw::BlitStretch(170, 100, caption, 0, 0, 55, 10, 300, 40);
    EXPECT_EQ(PixelAt(BackBuffer, 179, 100), kBackground);
    // Column 10 of the stretched picture shows source column 10 * 55 / 300.
    EXPECT_EQ(PixelAt(BackBuffer, 180, 100), 0x100 + 10 * 55 / 300);
    EXPECT_EQ(PixelAt(BackBuffer, 469, 139), 0x100 + 299 * 55 / 300);
    EXPECT_EQ(PixelAt(BackBuffer, 470, 139), kBackground);
    EXPECT_EQ(PixelAt(BackBuffer, 200, 140), kBackground);
    qzDraw::FillRect(0, 0, 800, 600, kBackground);
    qzDraw::BlitStretch(200, 100, caption, 0, 0, 55, 10, 300, 0);
    EXPECT_EQ(PixelAt(BackBuffer, 200, 100), kBackground);
    // Taller than the screen: the part on the screen is still drawn.
    qzDraw::BlitStretch(200, 100, caption, 0, 0, 55, 10, 300, 2000);
    EXPECT_EQ(PixelAt(BackBuffer, 200, 599), 0x100);
  }
}

TEST_F(Blits, FillsAreNotClipped) {
  qzDraw::ClearRect(0, 0, 10, 10);
  EXPECT_EQ(PixelAt(BackBuffer, 0, 0), 0);
  qzDraw::ClearWhite();
  EXPECT_EQ(PixelAt(BackBuffer, 199, 149), 0xFFFF);
  qzDraw::Clear();
  EXPECT_EQ(PixelAt(BackBuffer, 199, 149), 0);
  qzDraw::ClearRectWhite(0, 0, 1, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 0, 0), 0xFFFF);
  EXPECT_NE(qzDraw::FillRect(190, 0, 210, 5, 1), 0) << "a rectangle past the surface is refused";
  qzDraw::ClearObject(picture);
  EXPECT_EQ(PixelAt(Obj(picture), 39, 29), 0);
}

TEST_F(Blits, FrameRectOfOnePixelWidthIsAFilledColumn) {
  qzDraw::FrameRect(10, 10, 11, 20);
  for (int y = 10; y < 20; ++y) EXPECT_EQ(PixelAt(BackBuffer, 10, y), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 11, 15), kBackground);
  qzDraw::FrameRect(20, 20, 30, 30);
  EXPECT_EQ(PixelAt(BackBuffer, 25, 20), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 29, 25), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 25, 25), kBackground);
}

TEST_F(Blits, HalfFillBlendsOnlyInsideTheClipRectangle) {
  qzDraw::Clear();
  EXPECT_EQ(qzDraw::FillRectHalf(40, 30, 60, 50, static_cast<uint16_t>(PixelFormat.whitePixel)), 1);
  EXPECT_EQ(PixelAt(BackBuffer, 55, 45), 0x7BEF);
  EXPECT_EQ(PixelAt(BackBuffer, 45, 45), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 55, 35), 0);
  // Channels never carry into each other: 31 red + 31 red stays 31.
  qzDraw::FillRect(50, 40, 51, 41, 0xF800);
  qzDraw::FillRectHalf(50, 40, 51, 41, 0xF800);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 40), 0xF000);
  EXPECT_EQ(qzDraw::FillRectHalf(160, 40, 170, 50, 0), 1);  // outside: nothing, no lock
  hl::LoseAllSurfaces();
  EXPECT_EQ(qzDraw::FillRectHalf(60, 50, 70, 60, 0), 0);
}

TEST_F(Blits, MirrorModesAndTheirClipping) {
  int strip = MakeObject(4, 2, [](int x, int y) { return static_cast<uint16_t>(x == 1 && y == 0 ? 0 : 0x100 + y * 16 + x); });
  struct Case {
    int mode;
    uint16_t topRow[4];
  };
  // Row 0 as drawn at (60, 50); the source pixel (1, 0) is 0 and not drawn.
  const Case cases[] = {{0, {0x100, kBackground, 0x102, 0x103}},
                        {1, {0x103, 0x102, kBackground, 0x100}},
                        {2, {0x110, 0x111, 0x112, 0x113}},
                        {3, {0x113, 0x112, 0x111, 0x110}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    qzDraw::FillRect(0, 0, 200, 150, kBackground);
    EXPECT_EQ(qzDraw::BlitMirror(60, 50, c.mode, strip, 0, 0, 4, 2), 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(BackBuffer, 60 + x, 50), c.topRow[x]);
  }
  // Mirrored with its left part outside: the image's right-hand part shows,
  // ending with the source's left column.
  qzDraw::FillRect(0, 0, 200, 150, kBackground);
  qzDraw::BlitMirror(48, 60, 1, strip, 0, 1, 4, 2);
  EXPECT_EQ(PixelAt(BackBuffer, 49, 60), kBackground);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 60), 0x111);
  EXPECT_EQ(PixelAt(BackBuffer, 51, 60), 0x110);
  // A source rectangle past the picture reads nothing outside it.
  EXPECT_EQ(qzDraw::BlitMirror(60, 70, 0, strip, 2, 0, 40, 2), 1);
  EXPECT_EQ(PixelAt(BackBuffer, 61, 70), 0x103);
  EXPECT_EQ(PixelAt(BackBuffer, 62, 70), kBackground);
}

TEST_F(Blits, CopyThatMeetsALostSurfaceIsDroppedAndTheNextFrameDraws) {
  hl::LoseAllSurfaces();
  qzDraw::BlitOpaque(60, 50, picture, 0, 0, 40, 30);
  EXPECT_FALSE(plat::IsSurfaceLost(BackBuffer));
  EXPECT_NE(PixelAt(BackBuffer, 60, 50), Pattern(0, 0));
  // An object created empty comes back with undefined content; drawn
  // again, it copies as usual.
  Paint(Obj(picture), Pattern);
  qzDraw::BlitOpaque(60, 50, picture, 0, 0, 40, 30);
  EXPECT_EQ(PixelAt(BackBuffer, 60, 50), Pattern(0, 0));
}

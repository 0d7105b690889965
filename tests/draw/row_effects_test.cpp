// Row effects: rows drawn one by one through the clipped copy, with phases
// that carry over from call to call.
#include "draw_fixture.h"

using namespace drawtest;

namespace {
// Rows of 0x100 + row, every column alike, so a drawn row tells which source
// row it is.
uint16_t RowValue(int, int y) { return static_cast<uint16_t>(0x100 + y); }
}  // namespace

class RowEffects : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Up(200, 150);
    rows = MakeObject(20, 5, RowValue);
    qzDraw::Clear();
  }
  int rows = 0;
};

// With alternation each row moves the other way; an odd number of rows hands
// the next call the opposite sign.
TEST_F(RowEffects, WaveAlternationCarriesIntoTheNextCall) {
  // With a period longer than the picture every row's angle is the phase,
  // 0, so each row is shifted by the whole amplitude.
  qzDraw::BlitWave(50, 20, 10, 1000, 0, rows, 0, 0, 20, 5, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 60, 20), 0x100);  // row 0 at +10
  EXPECT_EQ(PixelAt(BackBuffer, 59, 20), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 40, 21), 0x101);  // row 1 at -10
  EXPECT_EQ(PixelAt(BackBuffer, 60, 24), 0x104);  // row 4 at +10
  qzDraw::Clear();
  qzDraw::BlitWave(50, 20, 10, 1000, 0, rows, 0, 0, 20, 5, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 40, 20), 0x100) << "five rows flipped the sign";
}

TEST_F(RowEffects, WaveRollShowsTheRolledRowFirst) {
  // The first call draws unrolled and then rolls by one row.
  FrameDelta = 1;
  qzDraw::BlitWaveRoll(50, 20, 0, 0, 0, -1, rows, 0, 0, 20, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 20), 0x100);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 24), 0x104);
  qzDraw::Clear();
  FrameDelta = 0;
  qzDraw::BlitWaveRoll(50, 20, 0, 0, 0, 0, rows, 0, 0, 20, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 20), 0x101);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 24), 0x100);
}

TEST_F(RowEffects, MosaicScanlinesAndJitter) {
  qzDraw::BlitRowMosaic(50, 20, 2, rows, 0, 0, 20, 5);
  const uint16_t mosaic[6] = {0x100, 0x100, 0x102, 0x102, 0x104, 0x104};  // the last block reaches past
  for (int r = 0; r < 6; ++r) EXPECT_EQ(PixelAt(BackBuffer, 55, 20 + r), mosaic[r]) << r;
  qzDraw::Clear();
  qzDraw::BlitRowMosaic(50, 20, 0, rows, 0, 0, 20, 5);  // blocks of no rows draw nothing
  qzDraw::BlitScanlines(50, 20, 2, rows, 0, 0, 20, 5);
  const uint16_t scan[5] = {0, 0, 0x102, 0, 0x104};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(PixelAt(BackBuffer, 55, 20 + r), scan[r]) << r;
  qzDraw::Clear();
  qzDraw::BlitJitter(50, 20, 0, rows, 0, 0, 20, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 50, 24), 0x104);
  qzDraw::Clear();
  qzDraw::BlitJitter(50, 20, 3, rows, 0, 0, 20, 5);
  for (int r = 0; r < 5; ++r) {
    int first = -1;
    for (int x = 40; x < 80 && first < 0; ++x)
      if (PixelAt(BackBuffer, x, 20 + r) != 0) first = x;
    EXPECT_GE(first, 47);
    EXPECT_LE(first, 52);
  }
}

TEST_F(RowEffects, DrumRollCoversAtMostItsHeight) {
  qzDraw::BlitDrumRoll(50, 20, 1, 0, rows, 0, 0, 20, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 55, 25), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 55, 24), 0x104);
  // At phase 0 the curve starts at the bottom: the first row is drawn over
  // every line down to the full height.
  EXPECT_EQ(PixelAt(BackBuffer, 55, 20), 0x100);
  qzDraw::BlitDrumRoll(50, 40, 0, 0, rows, 0, 0, 20, 1);  // one row spans nothing
}

TEST_F(RowEffects, TileScrollCoversTheScreen) {
  int tile = MakeObject(30, 20, [](int x, int y) { return static_cast<uint16_t>(1 + x + 30 * y); });
  FrameDelta = 0.5f;
  qzDraw::BlitTileScroll(-10, 0, tile, 0, 0, 30, 20);
  EXPECT_EQ(PixelAt(BackBuffer, 199, 149), 1 + (199 % 30) + 30 * (149 % 20));
  qzDraw::BlitTileScroll(-10, 0, tile, 0, 0, 30, 20);  // now 5 pixels to the left
  EXPECT_EQ(PixelAt(BackBuffer, 0, 0), 1 + 5);
}

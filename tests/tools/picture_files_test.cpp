// The stand-in pictures: one 24-bit BMP per row of the asset table, at the
// row's size, keyed on black where the game's blits need it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"
#include "platform/bmp.h"

using namespace assettest;

namespace {

struct Picture {
  TableRow row;
  Bmp bmp;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> all;
    for (const TableRow& row : ReadTable())
      all.push_back({row, ParseBmp(ReadBytes(BinDir() / "IMAGE" / (row.stem + ".BMP")))});
    return all;
  }();
  return pictures;
}

bool IsTile(const TableRow& row) { return row.role.rfind("tile-", 0) == 0; }

bool IsRotated(const TableRow& row) {
  const std::string suffix = "-rotated";
  return row.role.size() > suffix.size() && row.role.compare(row.role.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int VisiblePixels(const Bmp& bmp, int left, int top, int width, int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) count += bmp.At(x, y).TransparentOn565() ? 0 : 1;
  return count;
}

std::vector<Pixel> Region(const Bmp& bmp, int left, int top, int width, int height) {
  std::vector<Pixel> pixels;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) pixels.push_back(bmp.At(x, y));
  return pixels;
}

}  // namespace

TEST(PictureFiles, TableListsTheLoadListStemsOnce) {
  // Mixed-case stems keep their case on a case-sensitive file system.
  std::set<std::string> stems;
  for (const Picture& p : Pictures()) EXPECT_TRUE(stems.insert(p.row.stem).second) << p.row.stem << " twice";
  for (const char* stem : {"FLZ01_l", "VAL20w", "VAL21w", "VAL30w", "VAL402", "MYME1", "MYME2"})
    EXPECT_EQ(stems.count(stem), 1u) << stem;
  EXPECT_EQ(stems.size(), 161u);  // 159 loaded stems and the two ship pictures
}

TEST(PictureFiles, EveryRowIsA24BitBmpOfTheRowsSize) {
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.row.stem);
    ASSERT_TRUE(p.bmp.valid) << p.bmp.problem;
    EXPECT_EQ(p.bmp.width, p.row.width);
    EXPECT_EQ(p.bmp.height, p.row.height);
    EXPECT_EQ(p.row.width % p.row.columns, 0);
    EXPECT_EQ(p.row.height % p.row.rows, 0);
  }
}

TEST(PictureFiles, TheGamesBmpReaderSeesTheSamePixels) {
  // Row order and padding read the same way by the game as by this test.
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.row.stem);
    const std::vector<std::uint8_t> bytes = ReadBytes(BinDir() / "IMAGE" / (p.row.stem + ".BMP"));
    plat::Bitmap decoded;
    ASSERT_TRUE(plat::DecodeBmp(bytes.data(), bytes.size(), decoded));
    ASSERT_EQ(decoded.width, p.bmp.width);
    ASSERT_EQ(decoded.height, p.bmp.height);
    int mismatches = 0;
    for (int y = 0; y < decoded.height; ++y) {
      for (int x = 0; x < decoded.width; ++x) {
        const Pixel px = p.bmp.At(x, y);
        mismatches += decoded.At(x, y) != static_cast<std::uint32_t>(px.r << 16 | px.g << 8 | px.b) ? 1 : 0;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(PictureFiles, ShipPicturesAlsoSitAtTheProgramFolderRoot) {
  int rootCopies = 0;
  for (const Picture& p : Pictures()) {
    if (!p.row.alsoAtRoot) continue;
    ++rootCopies;
    EXPECT_TRUE(ReadBytes(BinDir() / (p.row.stem + ".BMP")) == ReadBytes(BinDir() / "IMAGE" / (p.row.stem + ".BMP")))
        << p.row.stem;
  }
  EXPECT_EQ(rootCopies, 2);
}

TEST(PictureFiles, EveryDrawnCellHasArtAndKeyBlackCorners) {
  // Cells are copied one by one with the colour key: the corners must be the
  // key, or each copy shows a square, and the art must lie inside its cell.
  for (const Picture& p : Pictures()) {
    if (!p.bmp.valid || IsTile(p.row)) continue;
    const int cw = p.row.width / p.row.columns, ch = p.row.height / p.row.rows;
    for (int r = 0; r < p.row.rows; ++r) {
      for (int c = 0; c < p.row.columns; ++c) {
        SCOPED_TRACE(p.row.stem + " cell " + std::to_string(r * p.row.columns + c));
        const int left = c * cw, top = r * ch;
        for (const auto& [x, y] : {std::pair{left, top}, {left + cw - 1, top}, {left, top + ch - 1},
                                   {left + cw - 1, top + ch - 1}})
          EXPECT_TRUE(p.bmp.At(x, y).IsKey()) << "corner " << x << "," << y;
        if (p.row.role == "placeholder" || p.row.role == "status-sheet") continue;
        EXPECT_GE(VisiblePixels(p.bmp, left, top, cw, ch), std::max(4, cw * ch / 50));
      }
    }
  }
}

TEST(PictureFiles, RotatedArtStaysInsideTheInscribedCircle) {
  // A turned copy keeps only what lies inside the circle; outside it stays key.
  int rotated = 0;
  for (const Picture& p : Pictures()) {
    if (!p.bmp.valid || !IsRotated(p.row)) continue;
    ++rotated;
    SCOPED_TRACE(p.row.stem);
    const float cx = p.bmp.width / 2.0f, cy = p.bmp.height / 2.0f, radius = std::min(cx, cy);
    int outside = 0;
    for (int y = 0; y < p.bmp.height; ++y)
      for (int x = 0; x < p.bmp.width; ++x)
        if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > radius && !p.bmp.At(x, y).IsKey()) ++outside;
    EXPECT_EQ(outside, 0);
  }
  EXPECT_EQ(rotated, 19);  // every picture the game turns with BlitRotate
}

TEST(PictureFiles, BottomTileIsOpaqueAndUpperTilesLeaveTheLayersBelowVisible) {
  for (const Picture& p : Pictures()) {
    if (!p.bmp.valid || !IsTile(p.row)) continue;
    SCOPED_TRACE(p.row.stem);
    int key = 0, transparent = 0;
    for (const Pixel& px : p.bmp.pixels) {
      key += px.IsKey() ? 1 : 0;
      transparent += px.TransparentOn565() ? 1 : 0;
    }
    if (p.row.role == "tile-under") {
      EXPECT_EQ(transparent, 0);
    } else {
      EXPECT_GE(key * 2, static_cast<int>(p.bmp.pixels.size())) << "upper layers are mostly key black";
      EXPECT_GT(key, 0);
    }
  }
}

TEST(PictureFiles, TilesJoinTheirBottomRowToTheirTopRow) {
  // Tile i of a layer lies right above tile i - 1: the last row meets the
  // first, so the two must differ no more than neighbouring rows do.
  for (const Picture& p : Pictures()) {
    if (!p.bmp.valid || !IsTile(p.row)) continue;
    SCOPED_TRACE(p.row.stem);
    auto rowDifference = [&](int a, int b) {
      double sum = 0;
      for (int x = 0; x < p.bmp.width; ++x) {
        const Pixel pa = p.bmp.At(x, a), pb = p.bmp.At(x, b);
        sum += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
      }
      return sum / p.bmp.width;
    };
    double worstNeighbours = 0;
    for (int y = 1; y < p.bmp.height; ++y) worstNeighbours = std::max(worstNeighbours, rowDifference(y - 1, y));
    EXPECT_LE(rowDifference(p.bmp.height - 1, 0), worstNeighbours);
  }
}

TEST(PictureFiles, DigitGlyphsAreFilledAndTellApart) {
  // The score uses SUJI09's 20x25 cells; the high score, lives and bombs the
  // 7x10 small digits of MYMY's band at y 70.
  const Bmp large = ParseBmp(ReadBytes(BinDir() / "IMAGE" / "SUJI09.BMP"));
  const Bmp sheet = ParseBmp(ReadBytes(BinDir() / "IMAGE" / "MYMY.BMP"));
  ASSERT_TRUE(large.valid && sheet.valid);
  struct Font {
    const Bmp* bmp;
    int left, top, width, height, step;
  };
  for (const Font& font : {Font{&large, 0, 0, 20, 25, 20}, Font{&sheet, 8, 70, 7, 10, 7}}) {
    std::set<std::vector<int>> seen;
    for (int d = 0; d < 10; ++d) {
      const std::vector<Pixel> glyph = Region(*font.bmp, font.left + font.step * d, font.top, font.width, font.height);
      std::vector<int> shape;
      for (const Pixel& px : glyph) shape.push_back(px.TransparentOn565() ? 0 : 1);
      EXPECT_GT(std::count(shape.begin(), shape.end(), 1), 6) << "digit " << d;
      EXPECT_TRUE(seen.insert(shape).second) << "digit " << d << " looks like another";
    }
  }
}

TEST(PictureFiles, StatusSheetHoldsEveryPieceTheStatusLineCopies) {
  const Bmp sheet = ParseBmp(ReadBytes(BinDir() / "IMAGE" / "MYMY.BMP"));
  ASSERT_TRUE(sheet.valid);
  struct Piece {
    const char* name;
    int left, width;
  };
  std::vector<Piece> pieces = {{"game-over strip", 81, 55}, {"bomb label", 170, 24}, {"lives label", 200, 24}};
  for (int k = 0; k < 7; ++k) pieces.push_back({"star streak", 139 + 3 * k, 3});
  for (const Piece& piece : pieces)
    EXPECT_GE(VisiblePixels(sheet, piece.left, 70, piece.width, 10), 3) << piece.name << " at x " << piece.left;
}

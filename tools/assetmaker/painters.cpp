/*
 * Maps a table row's role to the function that paints it and runs that function on a fresh image
 * of the row's size. PaintPicture walks kPainters in order and takes the first entry whose role
 * matches; keyed roles then have near-black pixels snapped to the exact key. ForEachCell cuts the
 * image into the row's grid of cells and numbers them row by row, and CellProgress turns such a
 * number into a 0..1 position for animation.
 */
#include "painters.h"

#include <stdexcept>
#include <string_view>

namespace assetmaker {
namespace {

struct RolePainter {
  std::string_view role;
  void (*paint)(Image&, const AssetRow&);
  bool keyed;  // black is the colour key: snap near-black to exact black
};

// The first entry with a matching role wins, so a repeated role would never be reached.
constexpr RolePainter kPainters[] = {
    {"placeholder", PaintPlaceholder, true},
    {"explosion", PaintExplosion, true},
    {"smoke", PaintSmoke, true},
    {"debris", PaintDebris, true},
    {"fire", PaintFire, true},
    {"bomb", PaintBomb, true},
    {"ship", PaintShip, true},
    {"shot", PaintShot, true},
    {"flash", PaintFlash, true},
    {"laser", PaintLaser, true},
    {"item", PaintItem, true},
    {"lockmark", PaintLockMark, true},
    {"enemy", PaintEnemy, true},
    {"enemy-rotated", PaintRotatedEnemy, true},
    {"boss", PaintBoss, true},
    {"bullet", PaintBullet, true},
    {"bullet-rotated", PaintRotatedBullet, true},
    {"arm", PaintArm, true},
    {"beam", PaintBeam, true},
    {"tile-under", PaintTileUnder, false},  // must stay opaque everywhere
    {"tile-over", PaintTileOver, true},
    {"title", PaintTitle, true},
    {"difficulty", PaintDifficulty, true},
    {"ship-select", PaintShipSelect, true},
    {"continue", PaintContinue, true},
    {"ending", PaintEnding, true},
    {"digits", PaintDigits, true},
    {"status-sheet", PaintStatusSheet, true},
};

}  // namespace

Image PaintPicture(const AssetRow& row) {
  for (const RolePainter& painter : kPainters) {
    if (painter.role != row.role) continue;
    Image image(row.width, row.height);
    painter.paint(image, row);
    // The snap runs after painting, so glow fringes that fade toward black become exactly the key;
    // unkeyed roles keep their dark pixels.
    if (painter.keyed) SnapNearBlackToKey(image);
    return image;
  }
  // An unknown role stops the build, naming the role and the row's stem.
  throw std::runtime_error("no painter for role '" + row.role + "' of " + row.stem);
}

void ForEachCell(Image& image, const AssetRow& row, const std::function<void(Canvas&, int index)>& paint) {
  for (int r = 0; r < row.rows; ++r) {
    for (int c = 0; c < row.columns; ++c) {
      // With 4 columns of 32x32 cells, index 5 is row 1, column 1, at (32, 32).
      Canvas cell(image, c * row.cellWidth(), r * row.cellHeight(), row.cellWidth(), row.cellHeight());
      paint(cell, r * row.columns + c);
    }
  }
}

float CellProgress(const AssetRow& row, int index) {
  // Five cells give 0, 0.25, 0.5, 0.75, 1; a single cell gives 0 and avoids dividing by zero.
  return row.cellCount() > 1 ? static_cast<float>(index) / static_cast<float>(row.cellCount() - 1) : 0.0f;
}

void PaintPlaceholder(Image&, const AssetRow&) {
  // Loaded but never drawn: the file only has to exist, so it stays one key pixel.
}

}  // namespace assetmaker

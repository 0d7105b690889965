#pragma once
// One painter per role of the asset table; each paints a whole picture (all
// its cells) onto a black, colour-key background.

#include <functional>

#include "asset_table.h"
#include "image.h"
#include "shapes.h"

namespace assetmaker {

// Paints the picture of one table row at the row's size. Throws for a role no
// painter knows.
Image PaintPicture(const AssetRow& row);

// Calls paint for every cell of the row, left to right, then top to bottom,
// with the cell's index and a canvas clipped to the cell.
void ForEachCell(Image& image, const AssetRow& row, const std::function<void(Canvas&, int index)>& paint);

// Position of a cell in its animation, 0 for the first and 1 for the last.
float CellProgress(const AssetRow& row, int index);

// The player's ship, nose up, filling the canvas; bank runs from -1 (rolled
// toward the right) to 1 (rolled toward the left), 0 flying level.
void DrawShip(Canvas& canvas, float bank, float hue);

// Role painters, grouped by family in the paint_*.cpp files.
void PaintPlaceholder(Image&, const AssetRow&);
void PaintExplosion(Image&, const AssetRow&);
void PaintSmoke(Image&, const AssetRow&);
void PaintDebris(Image&, const AssetRow&);
void PaintFire(Image&, const AssetRow&);
void PaintBomb(Image&, const AssetRow&);
void PaintShip(Image&, const AssetRow&);
void PaintShot(Image&, const AssetRow&);
void PaintFlash(Image&, const AssetRow&);
void PaintLaser(Image&, const AssetRow&);
void PaintItem(Image&, const AssetRow&);
void PaintLockMark(Image&, const AssetRow&);
void PaintEnemy(Image&, const AssetRow&);
void PaintRotatedEnemy(Image&, const AssetRow&);
void PaintBoss(Image&, const AssetRow&);
void PaintBullet(Image&, const AssetRow&);
void PaintRotatedBullet(Image&, const AssetRow&);
void PaintArm(Image&, const AssetRow&);
void PaintBeam(Image&, const AssetRow&);
void PaintTileUnder(Image&, const AssetRow&);
void PaintTileOver(Image&, const AssetRow&);
void PaintTitle(Image&, const AssetRow&);
void PaintDifficulty(Image&, const AssetRow&);
void PaintShipSelect(Image&, const AssetRow&);
void PaintContinue(Image&, const AssetRow&);
void PaintEnding(Image&, const AssetRow&);
void PaintDigits(Image&, const AssetRow&);
void PaintStatusSheet(Image&, const AssetRow&);

}  // namespace assetmaker

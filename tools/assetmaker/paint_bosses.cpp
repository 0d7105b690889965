// Bosses and their entry pictures: the design is seeded by the row's style,
// so that an entry picture shows the same ship as its boss.

#include "painters.h"
#include "warship.h"

namespace assetmaker {

void PaintBoss(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  Random random(row.style);
  DrawWarship(canvas, FrameWithMargin(canvas, 4.0f), random, row.hue, 3);
}

}  // namespace assetmaker

/*
 * Loads the ship picture into one sprite object: the first load creates it, later loads swap the
 * file in place, and a failed swap resets the number to 0.
 */
#include "game/ship_picture.h"

#include "engine/qz_draw.h"
#include "game/sprite_assets.h"

namespace {
constexpr int kPictureMemory = 1;
}  // namespace

void ShipPicture_Load(const char* file) {
  if (ShipSprite != 0) {
    if (qzDraw::SwapObject(file, ShipSprite, kPictureMemory) == 0) ShipSprite = 0;
    return;
  }
  ShipSprite = qzDraw::LoadObject(file, kPictureMemory);
}

void ShipPicture_LoadIfMissing() {
  if (ShipSprite == 0) ShipPicture_Load(ShipPictureFile);
}

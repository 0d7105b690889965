#include "player/power_item.h"

#include "engine/qz_blend.h"
#include "engine/qz_random.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

PowerItemRecord PowerItem;

namespace {

constexpr int kSize = 60;
constexpr float kStartY = -60;
// Columns the item may start in, from the field's left edge plus 30.
constexpr int kColumns = 320;
constexpr float kSlowest = 100;
constexpr int kSpeedSpread = 130;

}  // namespace

void PowerItem_Park() { PowerItem = PowerItemRecord{PowerItemParkX, PowerItemParkY, 0, 0, 0}; }

void PowerItem_Spawn() {
  if (PowerItem.active == 1) return;
  // Column first, then speed.
  PowerItem.x = static_cast<float>(FieldX(210) + qzRandom::Next() % kColumns);
  PowerItem.y = kStartY;
  PowerItem.fallSpeed = kSlowest + static_cast<float>(qzRandom::Next() % kSpeedSpread);
  PowerItem.active = 1;
  PowerItem.collected = 0;
  // Counted when it starts, caught or not: the bombs a catch gives depend on
  // how many items have come since the last death.
  PowerItemCount += 1;
}

void PowerItem_Fall() {
  if (PowerItem.active == 1) PowerItem.y += PowerItem.fallSpeed * FrameDelta;
  if (PowerItem.y > static_cast<float>(ScreenLayout.screenHeight)) PowerItem_Park();
}

void PowerItem_Collect() {
  PowerItem.collected = 1;
  qzSound::Play(BomSound, -1);
}

void PowerItem_DrawOrApply() {
  if (PowerItem.collected != 1) {
    qzDraw::BlitAdd(static_cast<int>(PowerItem.x), static_cast<int>(PowerItem.y), SpriteAssets::SPOWER1, 0, 0,
                    kSize, kSize);
    return;
  }
  // The steps run in turn on the count, so a catch after a death (count 0)
  // passes the first two and gives two bombs, as the third and later
  // items of a life do; the first and second give one.
  if (PowerItemCount == 0) {
    SideShots = 1;
    PowerItemCount = 1;
    BombStock += 1;
  }
  if (PowerItemCount == 1) {
    SideShots = 1;
    BombStock += 1;
  }
  if (PowerItemCount >= 2) {
    SideShots = 1;
    BombStock += 1;
  }
  if (PowerItemCount >= 3) BombStock += 1;
  PowerItem_Park();
}

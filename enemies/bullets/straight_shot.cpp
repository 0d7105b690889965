/*
 * Runs a StraightShot set over its records. Fire starts each free record at its owner slot with a
 * fall speed and a drift speed, Move advances, frees and ship-tests the records, and Draw blits
 * the flying ones additively, stepping a strip when there is more than one cell. Park resets the
 * table. Record i always pairs with owner slot i.
 */
#include "enemies/bullets/straight_shot.h"

#include "engine/qz_blend.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

namespace {

constexpr int kCell = 16;

// A record is out once its 16-pixel cell lies wholly above the top, or once its top edge is below
// the bottom line.
bool OutOfBounds(const ShotRecord& r) { return r.y + kCell < 0 || r.y > BottomY(600); }

}  // namespace

void StraightShot_Fire(const StraightShotSet& set) {
  for (int i = 0; i < set.count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active != 0) continue;
    r.active = 1;
    r.x = set.owner.X(i) + set.offsetX;
    r.y = set.owner.Y(i) + set.offsetY;
    r.vy = set.fallSpeed;
    // The remainder of the draw is added in whole px/s. With fallRandom 10 and a non-negative
    // draw, the speed ranges from fallSpeed to fallSpeed + 9.
    if (set.fallRandom > 0) r.vy += static_cast<float>(qzRandom::Next() % set.fallRandom);
    r.vx = set.driftSpeed;
  }
}

void StraightShot_Move(const StraightShotSet& set) {
  // Every record is bound-tested and ship-tested, flying or not; a parked
  // record meets the bounds test and can never be in the ship box.
  for (int i = 0; i < set.count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active == 1) {
      r.y += r.vy * FrameDelta;
      // The Drift value is the sign. Left (-1) moves x by -vx * dt, and Right (+1) moves it by +vx
      // * dt.
      if (set.drift != Drift::None) r.x += static_cast<float>(set.drift) * r.vx * FrameDelta;
    }
    if (OutOfBounds(r) || (set.bombClear && BombActive == 1)) BulletRules_Free(r);
    BulletRules_ShipTest(r.x, r.y, set.box);
  }
}

void StraightShot_Draw(const StraightShotSet& set) {
  for (int i = 0; i < set.count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active == 0) continue;
    int left = set.cells > 1 ? kCell * r.animFrame : 0;
    qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, left, 0, left + kCell, kCell);
    // animFrame wraps to 0 on reaching cells, so a 4-cell strip shows cells 0, 1, 2, 3, 0 and so
    // on.
    if (set.cells > 1 && ++r.animFrame >= set.cells) r.animFrame = 0;
  }
}

void StraightShot_Park(const StraightShotSet& set) { ShotRecords_Park(set.records, set.count, set.animStart); }

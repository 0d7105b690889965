/*
 * Runs the GradedColumn kind. Fire fills each free record of a slot's group from that owner slot's
 * position, Move advances and frees the records, Draw shows the flying ones from one fixed cell,
 * and Park clears them for a new stage.
 */
#include "enemies/bullets/graded_column.h"

#include "engine/qz_blend.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

namespace {

constexpr int kCellHeight = 30;

}  // namespace

void GradedColumn_Fire(const GradedColumnSet& set) {
  for (int slot = 0; slot < set.slots; ++slot) {
    for (int j = 0; j < GradedColumnGroup; ++j) {
      // Finds the record of bullet j in this slot's group; slot 2, bullet 3 is record 13.
      ShotRecord& r = set.records[GradedColumnGroup * slot + j];
      if (r.active != 0) continue;
      r.active = 1;
      r.x = set.owner.X(slot) + set.offsetX;
      r.y = set.owner.Y(slot) + set.offsetY;
      // Bullet j always carries the same speeds, so its own record is the
      // only one whose speeds need writing.
      r.vy = GradedColumn_FallSpeed(j);
      // With slant -1, bullet 2 falls at 180 and moves at -180 sideways, so it flies a 45-degree
      // line. Drift is used only when slant is 0.
      r.vx = set.slant != 0 ? static_cast<float>(set.slant) * r.vy : set.drift;
    }
  }
}

void GradedColumn_Move(const GradedColumnSet& set) {
  int count = GradedColumnGroup * set.slots;
  for (int i = 0; i < count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active == 1) {
      r.y += r.vy * FrameDelta;
      r.x += r.vx * FrameDelta;
    }
    // Bounds and bomb are checked for every record, flying or free, so a running bomb frees all of
    // them.
    if (r.y + set.topMargin < 0 || r.y > BottomY(600) || BombActive == 1) BulletRules_Free(r);
    BulletRules_ShipTest(r.x, r.y, set.box);
  }
}

void GradedColumn_Draw(const GradedColumnSet& set) {
  int count = GradedColumnGroup * set.slots;
  for (int i = 0; i < count; ++i) {
    const ShotRecord& r = set.records[i];
    if (r.active == 0) continue;
    qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, set.cellLeft, 0,
                    set.cellLeft + set.cellWidth, kCellHeight);
  }
}

void GradedColumn_Park(const GradedColumnSet& set) {
  ShotRecords_Park(set.records, GradedColumnGroup * set.slots, ShotAnimStart::Zero);
}

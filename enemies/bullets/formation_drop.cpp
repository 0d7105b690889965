#include "enemies/bullets/formation_drop.h"

#include "engine/qz_blend.h"
#include "engine/qz_draw.h"
#include "engine/qz_system.h"

namespace {

constexpr int kCell = 20;

void PlaceBlock(const FormationDropSet& set) {
  const FormationBlock& b = *set.block;
  for (int j = 0; j < b.count; ++j) {
    set.records[j].x = set.owner.X() + b.offsetX[j];
    set.records[j].y = set.owner.Y() + b.offsetY[j];
  }
}

void DriftBlock(const FormationDropSet& set) {
  const FormationBlock& b = *set.block;
  for (int j = 0; j < b.count; ++j)
    if (b.drift[j] != 0) set.records[j].x += b.drift[j] * FrameDelta;
}

}  // namespace

void FormationDrop_Fire(const FormationDropSet& set) {
  for (int k = 0; k < set.block->count; ++k) {
    if (set.records[k].active != 0) continue;
    set.records[k].active = 1;
    PlaceBlock(set);
  }
}

void FormationDrop_Move(const FormationDropSet& set) {
  // Free records are neither moved nor tested; only the drift reaches them.
  for (int i = 0; i < set.block->count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active != 1) continue;
    // Each falling record's pass drifts the whole block once.
    DriftBlock(set);
    BulletRules_FallStep(r, {.fallSpeed = set.fallSpeed, .sideways = 0, .bombClear = set.bombClear, .box = set.box});
  }
}

void FormationDrop_Draw(const FormationDropSet& set) {
  for (int i = 0; i < set.block->count; ++i) {
    ShotRecord& r = set.records[i];
    int left = kCell * r.animFrame;
    int x = static_cast<int>(r.x);
    int y = static_cast<int>(r.y);
    if (set.blit == DropBlit::Add)
      qzDraw::BlitAdd(x, y, *set.picture, left, 0, left + kCell, kCell);
    else
      qzDraw::Blit(x, y, *set.picture, left, 0, left + kCell, kCell);
    // The reset may start a record beyond the last cell of a short strip;
    // it comes back to cell 0 on its next step instead of counting on.
    if (++r.animFrame >= set.cells) r.animFrame = 0;
  }
}

void FormationDrop_Park(const FormationDropSet& set) {
  ShotRecords_Park(set.records, set.block->count, ShotAnimStart::Random10);
  for (int i = 0; i < set.block->count; ++i) set.records[i].launchCounter = 0;
}

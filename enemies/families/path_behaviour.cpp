/*
 * Moves and draws the slots of path-driven enemy families. Each move, Advance shifts a slot by its
 * current speeds, grows its path timer, and then loads the speeds of the phase whose window holds
 * the timer, so those speeds apply from the next move. The phase's set is fired when the gate
 * allows. PathFamily_Move then parks and unlocks slots beyond the limits. The draws pick a body
 * cell from the same timer, or turn a spinner by its angle.
 */
#include "enemies/families/path_behaviour.h"

#include "enemies/families/family_template.h"
#include "engine/qz_draw.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "game/game_state.h"

namespace {

// The phases' windows of the path timer, both ends included; a timer
// between two windows keeps the previous phase's speeds.
constexpr float kPhaseFrom[5] = {0, 11, 21, 31, 41};
constexpr float kPhaseTo[5] = {10, 20, 30, 40, 100};
// The timer starts over once it passes the last window.
constexpr float kTimerWrap = 101;

bool GateOpen(FireGate gate) {
  switch (gate) {
    case FireGate::Always:
      return true;
    case FireGate::ModeFlagB:
      return ModeFlagB == 1;
    case FireGate::ModeFlagAOrB:
      return ModeFlagA == 2 || ModeFlagB == 1;
  }
  return false;
}

// With rate 25 and a frame delta of 0.02, the timer grows 0.5 per move. A timer of 10.5 lies
// between windows, so the slot keeps phase 0's speeds.
void Advance(EnemyRecord& r, const PathDef& path) {
  r.y += r.vy * FrameDelta;
  r.x += r.vx * FrameDelta;
  r.pathTimer += path.rate * FrameDelta;
  for (int p = 0; p < 5; ++p) {
    if (r.pathTimer < kPhaseFrom[p] || r.pathTimer > kPhaseTo[p]) continue;
    r.vx = path.phases[p].vx;
    r.vy = path.phases[p].vy;
    if (path.phases[p].fire && GateOpen(path.gate)) path.phases[p].fire();
  }
  if (r.pathTimer >= kTimerWrap) r.pathTimer = 0;
}

bool Beyond(const EnemyRecord& r, const PathDef& path) {
  // The comparisons are strict, so a slot exactly on a limit stays. An infinite default limit
  // never frees a slot on that side.
  return r.y > path.maxY || r.y < path.minY || r.x > path.maxX || r.x < path.minX;
}

}  // namespace

void PathFamily_Move(const FamilyDef& family, const PathDef& path) {
  for (int i = 0; i < family.capacity; ++i) {
    EnemyRecord& r = family.table[i];
    if (r.active == 1) Advance(r, path);
    // The limit test runs for inactive slots too, not only for the ones just advanced.
    if (!Beyond(r, path)) continue;
    Family_ParkOnMove(family, i);
    Family_ReleaseLockOnMove(family, i);
  }
}

void PathFamily_Draw(const FamilyDef& family, int picture, CellOrder order) {
  // The cells' windows share their ends, unlike the phases'.
  constexpr float kCellFrom[5] = {0, 10, 20, 30, 40};
  constexpr float kCellTo[5] = {10, 20, 30, 40, 100};
  constexpr int kCell = 100;
  for (int i = 0; i < family.capacity; ++i) {
    if (Family_IsExploding(family, i)) {
      Family_ExplodeStep(family, i);
      continue;
    }
    const EnemyRecord& r = family.table[i];
    int x = static_cast<int>(r.x);
    int y = static_cast<int>(r.y);
    for (int w = 0; w < 5; ++w) {
      // A timer of exactly 10 lies in two windows, so cells 0 and 1 are both blitted. A timer
      // above 100 draws no cell.
      if (r.pathTimer < kCellFrom[w] || r.pathTimer > kCellTo[w]) continue;
      int cell = order == CellOrder::Forward ? w : 4 - w;
      qzDraw::Blit(x, y, picture, kCell * cell, 0, kCell * cell + kCell, kCell);
    }
  }
}

void SpinnerFamily_Draw(const FamilyDef& family, int picture) {
  constexpr int kSize = 119;
  constexpr int kTurnStep = 7;
  for (int i = 0; i < family.capacity; ++i) {
    if (Family_IsExploding(family, i)) {
      Family_ExplodeStep(family, i);
      continue;
    }
    EnemyRecord& r = family.table[i];
    qzDraw::BlitRotate(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + kSize),
                       static_cast<int>(r.y + kSize), r.angle, picture, 0, 0, kSize, kSize);
    // From 357 the angle steps to 364 and is reset to 0.
    r.angle += kTurnStep;
    if (r.angle >= 360) r.angle = 0;
    Family_DrawLockMark(family, i);
  }
}

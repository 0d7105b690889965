/*
 * Tests one weapon point against every target row in table order. The weapon's column gives the x
 * range, cut-off, points and boss damage, and the row gives the y range. Any record or boss whose
 * box holds the point is marked through its group's operation and scored. A hit boss also loses
 * hit points, and the pass reports whether any boss was hit.
 */
#include "player/collision_hits.h"

#include "engine/qz_system.h"
#include "player/player_state.h"
#include "player/score.h"

namespace {

struct Box {
  int left, right, top, bottom;
  bool Holds(int px, int py) const { return left <= px && px <= right && top <= py && py <= bottom; }
};

// The box around a target whose corner is at (x, y), truncated toward zero.
Box BoxAt(const TargetRow& row, const WeaponColumn& col, float x, float y) {
  // Truncation moves the box toward zero: a corner at x = -3.7 becomes -3.
  const int ex = static_cast<int>(x), ey = static_cast<int>(y);
  return {ex + col.left, ex + col.right, ey + row.top, ey + row.bottom};
}

void AwardPoints(const WeaponColumn& col) {
  if (col.award == Award::Direct) {
    Score += col.points;
    Score_Settle();
  } else {
    Score_Add(col.points);
  }
}

// A record is tested whatever its active and dying flags say; a free one is
// parked out of every box.
bool Tested(int noHit, float y, const WeaponColumn& col) { return noHit == 0 && !(y < col.cutOff); }

void TestEnemies(const TargetRow& row, const WeaponColumn& col, const TargetGroup& group, int px, int py) {
  for (int slot = 0; slot < group.count; ++slot) {
    EnemyRecord& r = group.records[slot];
    if (!Tested(r.noHit, r.y, col) || !BoxAt(row, col, r.x, r.y).Holds(px, py)) continue;
    // With contactsToBreak 25, contacts 1 to 24 only raise hitCount; the 25th and every later
    // contact hits and scores.
    if (row.contactsToBreak > 0) {
      r.hitCount += 1;
      if (r.hitCount < row.contactsToBreak) continue;
    }
    if (group.hitSlot)
      group.hitSlot(slot);
    else
      group.hitSingle();
    AwardPoints(col);
  }
}

bool TestBoss(const TargetRow& row, const WeaponColumn& col, const TargetGroup& group, int px, int py) {
  BossState& b = *group.boss->state;
  if (!Tested(b.noHit, b.y, col) || !BoxAt(row, col, b.x, b.y).Holds(px, py)) return false;
  Boss_SetHit(*group.boss);
  AwardPoints(col);
  b.hp -= col.bossDamage * FrameDelta;
  return true;
}

}  // namespace

bool Collision_TestPoint(ShotKind kind, int px, int py) {
  bool bossHit = false;
  for (const TargetRow& row : TargetRows) {
    const WeaponColumn col = TargetRow_Column(row, kind);
    for (const TargetGroup& group : row.groups) {
      // TestBoss comes first in the || so every boss row is still tested after an earlier boss
      // hit.
      if (group.boss)
        bossHit = TestBoss(row, col, group, px, py) || bossHit;
      else if (group.records)
        TestEnemies(row, col, group, px, py);
    }
  }
  return bossHit;
}

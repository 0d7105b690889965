// The lock-on weapon at the bosses: a sight point ahead of the ship tested
// against every boss of the boss list, the lock points each boss keeps
// twice (its left and right lock tables), and a left and a right laser
// group per boss with one laser per lock point.
#pragma once

#include "player/lock_on.h"
#include "stages/common/boss_template.h"

// The scenes of the bosses whose laser operations have names of their own;
// every boss of the boss list has them.
#define ZV_BOSS_LASERS(X) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)

#define ZV_DECLARE_BOSS_LASERS(scene)               \
  void LockOnSc##scene##BossL_Lock(int entry);      \
  void LockOnSc##scene##BossR_Lock(int entry);      \
  void LockOnSc##scene##BossL_Fire();               \
  void LockOnSc##scene##BossR_Fire();               \
  void LockOnSc##scene##BossL_Move();               \
  void LockOnSc##scene##BossR_Move();               \
  void LockOnSc##scene##BossL_Draw();               \
  void LockOnSc##scene##BossR_Draw();
ZV_BOSS_LASERS(ZV_DECLARE_BOSS_LASERS)
#undef ZV_DECLARE_BOSS_LASERS

// A boss's left (side 0) or right (side 1) laser group: laser i flies at
// entry i of the lock table of that side.
LockOnShot* BossLasers_Group(const BossDef& boss, int side);

// Locks every lock point of each boss whose sight box holds the sight point.
void LockOn_BossSight();
// The sixteen launchers, each boss left then right, in the boss list's
// order.
void LockOn_FireBossLasers();
// The per-stage reset's part: every boss laser at rest.
void BossLasers_ParkAll();

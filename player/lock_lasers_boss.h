// The lock-on weapon at the bosses: a sight point ahead of the ship tested
// against every boss of the boss list, the lock points each boss keeps
// twice (its left and right lock tables), and a left and a right laser
// group per boss with one laser per lock point.
#pragma once

#include "player/lock_on.h"
#include "stages/common/boss_template.h"

// Every boss of the boss list, by scene.
#define ZV_BOSS_LASERS(X) X(Sc2) X(Sc4) X(Sc8) X(Sc5) X(Sc6) X(Sc7) X(Sc3) X(Sc9)

#define ZV_DECLARE_BOSS_LASERS(boss)             \
  void LockOn##boss##BossL_Lock(int entry);      \
  void LockOn##boss##BossR_Lock(int entry);      \
  void LockOn##boss##BossL_Fire();               \
  void LockOn##boss##BossR_Fire();               \
  void LockOn##boss##BossL_Move();               \
  void LockOn##boss##BossR_Move();               \
  void LockOn##boss##BossL_Draw();               \
  void LockOn##boss##BossR_Draw();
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

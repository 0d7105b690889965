// The lock-on weapon at the enemy families: the sight test that marks the
// enemies inside the sight area, the setters, and the eight laser groups,
// one laser per enemy slot, each with its launcher, mover and drawing.
#pragma once

#include "player/lock_on.h"

// The families with a laser group; each keeps one laser per slot, laser i
// flying only at slot i.
#define ZV_LOCK_LASER_GROUPS(X) X(Szak3, 3) X(Szak4, 3) X(Szak21A, 3) X(Szak22A, 3) \
  X(Szak40A, 5) X(Szak41A, 5) X(Szak40B, 5) X(Szak41B, 5)
// The families that are marked for the homing missiles and have no lasers.
#define ZV_LOCK_MARK_ONLY(X) X(Szak6L) X(Szak6R) X(Szak13L) X(Szak13R)

#define ZV_DECLARE_LASER_GROUP(name, slots) \
  extern LockOnShot name##LockOnShots[slots]; \
  void LockOn##name##_Lock(int slot);         \
  void LockOn##name##_Fire();                 \
  void LockOn##name##_Move();                 \
  void LockOn##name##_Draw();
#define ZV_DECLARE_MARK_ONLY(name) void LockOn##name##_Lock(int slot);
ZV_LOCK_LASER_GROUPS(ZV_DECLARE_LASER_GROUP)
ZV_LOCK_MARK_ONLY(ZV_DECLARE_MARK_ONLY)
#undef ZV_DECLARE_LASER_GROUP
#undef ZV_DECLARE_MARK_ONLY

// Two tables of marks that only their setters touch.
constexpr int LockOnSpareSize = 5;
extern LockOnTarget LockOnSpareATargets[LockOnSpareSize];
extern LockOnTarget LockOnSpareBTargets[LockOnSpareSize];
void LockOnSpareA_Lock(int slot);
void LockOnSpareB_Lock(int slot);

// Marks every family slot whose sight box overlaps the sight area. Nothing
// in the game calls it.
void LockOn_FamilySight();
// The eight launchers in the replay's order.
void LockOn_FireFamilyLasers();
// The per-stage reset's part: every family laser at rest.
void FamilyLasers_ParkAll();

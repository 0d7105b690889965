// The common enemy families: each one's fixed table, its row of constants and
// the operations the stages and the player's weapons call by the family's
// name (Szak10_Spawn, Szak21C_SpawnTick, Szak10_Hit, Szak60_Hit...).
#pragma once

#include "enemies/families/family_def.h"

#define ZV_FAMILY_FILL(name, slots)      \
  extern EnemyRecord name[slots];        \
  extern const FamilyDef name##Family;   \
  void name##_Spawn();                   \
  void name##_Hit(int slot);
#define ZV_FAMILY_TICK(name, slots)      \
  extern EnemyRecord name[slots];        \
  extern const FamilyDef name##Family;   \
  void name##_Spawn(int slot);           \
  void name##_SpawnTick();               \
  void name##_Hit(int slot);
#define ZV_FAMILY_SINGLE(name)           \
  extern EnemyRecord name[1];            \
  extern const FamilyDef name##Family;   \
  void name##_Spawn();                   \
  void name##_Hit();
#include "enemies/families/family_list.h"
#undef ZV_FAMILY_FILL
#undef ZV_FAMILY_TICK
#undef ZV_FAMILY_SINGLE

// Lock marks, entry i for slot i. Szak21A and Szak21B share one table, and
// so do Szak22A and Szak22B.
extern LockOnTarget Szak3LockOnTargets[3];
extern LockOnTarget Szak4LockOnTargets[3];
extern LockOnTarget Szak6LLockOnTargets[3];
extern LockOnTarget Szak6RLockOnTargets[3];
extern LockOnTarget Szak13LLockOnTargets[3];
extern LockOnTarget Szak13RLockOnTargets[3];
extern LockOnTarget Szak21ALockOnTargets[3];
extern LockOnTarget Szak22ALockOnTargets[3];
extern LockOnTarget Szak40ALockOnTargets[5];
extern LockOnTarget Szak41ALockOnTargets[5];
extern LockOnTarget Szak40BLockOnTargets[5];
extern LockOnTarget Szak41BLockOnTargets[5];

// Every family row, in the order the per-stage reset parks them; the list
// gives the count.
#define ZV_FAMILY_FILL(name, slots) +1
#define ZV_FAMILY_TICK(name, slots) +1
#define ZV_FAMILY_SINGLE(name) +1
constexpr int CommonFamilyCount = 0
#include "enemies/families/family_list.h"
    ;
#undef ZV_FAMILY_FILL
#undef ZV_FAMILY_TICK
#undef ZV_FAMILY_SINGLE
extern const FamilyDef* const CommonFamilies[CommonFamilyCount];

// The per-stage reset's part for the families: every lock table cleared,
// and every record of every family parked. Neither draws a random number.
void FamilyLockTargets_ResetAll();
void Families_ParkAll();

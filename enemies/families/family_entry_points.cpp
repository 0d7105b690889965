// The named operations of every family, each a call of the family template
// with the family's row.
#include <iterator>

#include "enemies/families/families.h"
#include "enemies/families/family_template.h"

// A fill-all family's Spawn starts every free slot at once. Each name is pasted from the list
// entry, so each entry needs a table and a row named after it.
#define ZV_FAMILY_FILL(name, slots)                                \
  void name##_Spawn() { Family_SpawnAll(name##Family); }           \
  void name##_Hit(int slot) { Family_Hit(name##Family, slot); }
// A tick family starts one slot at a time; its SpawnTick runs the row's schedule.
#define ZV_FAMILY_TICK(name, slots)                                    \
  void name##_Spawn(int slot) { Family_SpawnSlot(name##Family, slot); } \
  void name##_SpawnTick() { Family_SpawnTick(name##Family); }           \
  void name##_Hit(int slot) { Family_Hit(name##Family, slot); }
// A single family has one slot, so its Hit always marks slot 0.
#define ZV_FAMILY_SINGLE(name)                           \
  void name##_Spawn() { Family_SpawnAll(name##Family); } \
  void name##_Hit() { Family_Hit(name##Family, 0); }
#include "enemies/families/family_list.h"
#undef ZV_FAMILY_FILL
#undef ZV_FAMILY_TICK
#undef ZV_FAMILY_SINGLE

#define ZV_FAMILY_FILL(name, slots) &name##Family,
#define ZV_FAMILY_TICK(name, slots) &name##Family,
#define ZV_FAMILY_SINGLE(name) &name##Family,
// The entries follow family_list.h, the same order that Families_ParkAll parks them in.
const FamilyDef* const CommonFamilies[] = {
#include "enemies/families/family_list.h"
};
// This fails to compile if the list yields a different count here than in the header.
static_assert(std::size(CommonFamilies) == CommonFamilyCount);
#undef ZV_FAMILY_FILL
#undef ZV_FAMILY_TICK
#undef ZV_FAMILY_SINGLE

void FamilyLockTargets_ResetAll() {
  struct LockTable {
    LockOnTarget* table;
    int count;
  };
  // Each count must equal the size its table is declared with, or the park writes past the end.
  static constexpr LockTable kInResetOrder[] = {
      {Szak3LockOnTargets, 3},   {Szak4LockOnTargets, 3},   {Szak6LLockOnTargets, 3},
      {Szak6RLockOnTargets, 3},  {Szak13LLockOnTargets, 3}, {Szak13RLockOnTargets, 3},
      {Szak21ALockOnTargets, 3}, {Szak22ALockOnTargets, 3}, {Szak40ALockOnTargets, 5},
      {Szak41ALockOnTargets, 5}, {Szak40BLockOnTargets, 5}, {Szak41BLockOnTargets, 5},
  };
  for (const LockTable& t : kInResetOrder) LockTargets_Park(t.table, t.count);
}

void Families_ParkAll() {
  for (const FamilyDef* family : CommonFamilies) Family_Park(*family);
}

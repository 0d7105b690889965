// The lock setters and the missile starts take slot numbers from their
// callers: the spare tables' setters lock only their own entry, and every
// setter and start does nothing at all for a number outside its table.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemies/families/families.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "stages/common/boss_list.h"
#include "weapons/weapons_fixture.h"

namespace {

// Every byte the setters and the starts could write: each lock table of the
// families, the spares and the bosses, and every missile with its counters.
std::vector<uint8_t> WeaponTables() {
  std::vector<uint8_t> bytes;
  auto add = [&bytes](const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
#define ZV_ADD_MARKS(name, ...) add(name##LockOnTargets, sizeof name##LockOnTargets);
  ZV_LOCK_LASER_GROUPS(ZV_ADD_MARKS)
  ZV_LOCK_MARK_ONLY(ZV_ADD_MARKS)
#undef ZV_ADD_MARKS
  add(LockOnSpareATargets, sizeof LockOnSpareATargets);
  add(LockOnSpareBTargets, sizeof LockOnSpareBTargets);
  for (const BossDef* boss : BossList) {
    add(boss->locks.left, sizeof(LockOnTarget) * boss->locks.count);
    add(boss->locks.right, sizeof(LockOnTarget) * boss->locks.count);
  }
#define ZV_ADD_SWARM(name)                          \
  add(name##Missiles, sizeof name##Missiles);       \
  add(name##MissileCounters, sizeof name##MissileCounters);
  ZV_MISSILE_SWARMS(ZV_ADD_SWARM)
#undef ZV_ADD_SWARM
  return bytes;
}

struct SlotTaker {
  const char* name;
  void (*call)(int slot);
  int size;  // the slots it takes are 0 to size - 1
};

#define ZV_GROUP_SETTER(name, slots) SlotTaker{"LockOn" #name "_Lock", LockOn##name##_Lock, slots},
#define ZV_MARK_SETTER(name) SlotTaker{"LockOn" #name "_Lock", LockOn##name##_Lock, 3},
#define ZV_BOSS_SETTERS(scene)                                                                          \
  SlotTaker{"LockOnSc" #scene "BossL_Lock", LockOnSc##scene##BossL_Lock, Boss_OfScene(scene)->locks.count}, \
      SlotTaker{"LockOnSc" #scene "BossR_Lock", LockOnSc##scene##BossR_Lock, Boss_OfScene(scene)->locks.count},
// A start's stream (t) and missile (j) are each checked on their own.
#define ZV_MISSILE_STARTS(name)                                                                          \
  SlotTaker{"Missile" #name "_FireOne stream", [](int t) { Missile##name##_FireOne(t, 1); }, MissileStreams}, \
      SlotTaker{"Missile" #name "_FireOne missile", [](int j) { Missile##name##_FireOne(0, j); },             \
                MissilesPerStream},

const std::vector<SlotTaker>& SlotTakers() {
  static const std::vector<SlotTaker> takers = {
      ZV_LOCK_LASER_GROUPS(ZV_GROUP_SETTER) ZV_LOCK_MARK_ONLY(ZV_MARK_SETTER)
      SlotTaker{"LockOnSpareA_Lock", LockOnSpareA_Lock, LockOnSpareSize},
      SlotTaker{"LockOnSpareB_Lock", LockOnSpareB_Lock, LockOnSpareSize},
      ZV_BOSS_LASERS(ZV_BOSS_SETTERS) ZV_MISSILE_SWARMS(ZV_MISSILE_STARTS)};
  return takers;
}

#undef ZV_GROUP_SETTER
#undef ZV_MARK_SETTER
#undef ZV_BOSS_SETTERS
#undef ZV_MISSILE_STARTS

using LockSetters = WeaponsTest;

TEST_F(LockSetters, EachSpareSetterLocksOnlyItsOwnEntry) {
  struct Spare {
    const char* name;
    void (*lock)(int);
    LockOnTarget* table;
    LockOnTarget* other;
  };
  const Spare spares[] = {{"LockOnSpareA_Lock", LockOnSpareA_Lock, LockOnSpareATargets, LockOnSpareBTargets},
                          {"LockOnSpareB_Lock", LockOnSpareB_Lock, LockOnSpareBTargets, LockOnSpareATargets}};
  for (const Spare& s : spares) {
    for (int slot = 0; slot < LockOnSpareSize; ++slot) {
      for (int i = 0; i < LockOnSpareSize; ++i) {
        s.table[i] = {100 + i, 200 + i, 0, 0};
        s.other[i] = {100 + i, 200 + i, 0, 0};
      }
      s.lock(slot);
      for (int i = 0; i < LockOnSpareSize; ++i) {
        EXPECT_EQ(s.table[i].locked, i == slot ? 1 : 0) << s.name << "(" << slot << ") entry " << i;
        EXPECT_EQ(s.table[i].x, 100 + i) << s.name << ": the mark stays where it is";
        EXPECT_EQ(s.table[i].y, 200 + i) << s.name << ": the mark stays where it is";
        EXPECT_EQ(s.other[i].locked, 0) << s.name << " touched the other table";
      }
    }
  }
}

TEST_F(LockSetters, EverySetterAndMissileStartIgnoresASlotOutsideItsTable) {
  ASSERT_FALSE(SlotTakers().empty());
  for (const SlotTaker& t : SlotTakers()) {
    // Just outside each end, and far enough out that a write would leave
    // the program's memory.
    for (int slot : {-1, t.size, 1 << 24, -(1 << 24)}) {
      Game_ResetStages();
      const std::vector<uint8_t> before = WeaponTables();
      t.call(slot);
      EXPECT_TRUE(WeaponTables() == before) << t.name << "(" << slot << ") changed a weapon table";
    }
    // The last slot inside the table is taken. No reset clears the spare
    // tables, so the case does.
    Game_ResetStages();
    for (LockOnTarget* spare : {LockOnSpareATargets, LockOnSpareBTargets})
      std::fill_n(spare, LockOnSpareSize, LockOnTarget{});
    const std::vector<uint8_t> before = WeaponTables();
    t.call(t.size - 1);
    EXPECT_FALSE(WeaponTables() == before) << t.name << "(" << t.size - 1 << ") did nothing";
  }
}

}  // namespace

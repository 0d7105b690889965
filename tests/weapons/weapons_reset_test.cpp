// The per-stage reset's part for the bomb, the lock-on weapon and the
// missiles: every record of every table, scrambled first.
#include <cmath>
#include <vector>

#include "game/resets.h"
#include "player/bomb.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "stages/common/boss_list.h"
#include "support/angles.h"
#include "weapons/weapons_fixture.h"

namespace {

// The angle every parked fragment, laser and missile must carry: -3 degrees in radians.
constexpr float kRestAngle = -3 * kPi / 180;

// The name labels a failing table through SCOPED_TRACE; count bounds how many records are
// scrambled and checked.
struct Table {
  const char* name;
  int count;
};
struct LaserTable : Table {
  LockOnShot* lasers;
};
struct MarkTable : Table {
  LockOnTarget* marks;
};

// Each entry of ZV_LOCK_LASER_GROUPS expands to one LaserTable naming the family and its
// f##LockOnShots array. The trailing comma lets the expansions form one braced list.
#define FAMILY_LASERS(f, n) LaserTable{{#f, n}, f##LockOnShots},

// The family groups, then each boss's left and right group.
std::vector<LaserTable> AllLasers() {
  std::vector<LaserTable> all = {ZV_LOCK_LASER_GROUPS(FAMILY_LASERS)};
  // Both sides of a boss use the same locks.count.
  for (const BossDef* boss : BossList)
    for (int side : {0, 1}) all.push_back({{boss->name, boss->locks.count}, BossLasers_Group(*boss, side)});
  return all;
}

#undef FAMILY_LASERS

std::vector<MarkTable> AllBossMarks() {
  std::vector<MarkTable> all;
  for (const BossDef* boss : BossList)
    for (LockOnTarget* marks : {boss->locks.left, boss->locks.right})
      all.push_back({{boss->name, boss->locks.count}, marks});
  return all;
}

// Every missile of every stream of every swarm, by address, so one loop can scramble them and
// another can check them.
std::vector<HomingMissile*> AllMissiles() {
  std::vector<HomingMissile*> all;
#define ZV_COLLECT(name)                     \
  for (auto& stream : name##Missiles)        \
    for (HomingMissile& m : stream) all.push_back(&m);
  ZV_MISSILE_SWARMS(ZV_COLLECT)
#undef ZV_COLLECT
  return all;
}

std::vector<int*> AllCounters() {
  std::vector<int*> all;
#define ZV_COLLECT(name) \
  for (int& c : name##MissileCounters) all.push_back(&c);
  ZV_MISSILE_SWARMS(ZV_COLLECT)
#undef ZV_COLLECT
  return all;
}

TEST_F(WeaponsTest, TheCommonResetParksEveryWeaponTableAndKeepsThePushClocks) {
  const std::vector<LaserTable> kLasers = AllLasers();
  const std::vector<MarkTable> kBossMarks = AllBossMarks();
  LockSightX = LockSightY = 77;
  // Every field gets a value that is not its rest value, so any field the reset skips would show.
  for (BombFragment& f : BombFragments) f = {1, 2, 40, 1, 3.0f};
  for (const LaserTable& t : kLasers)
    for (int i = 0; i < t.count; ++i) t.lasers[i] = {1, 2, 1, 3, 4, 5, 6, 7, 600, 9.5f};
  for (const MarkTable& t : kBossMarks)
    for (int i = 0; i < t.count; ++i) t.marks[i] = {1, 2, 1, 4};
  for (HomingMissile* m : AllMissiles()) *m = {1, 2, 1, 3, 4, 5, 6};
  // 99 is far from the 0 the reset must write.
  for (int* c : AllCounters()) *c = 99;

  Game_ResetCommon();

  EXPECT_EQ(LockSightX, -500);
  EXPECT_EQ(LockSightY, 500);
  for (const BombFragment& f : BombFragments)
    ASSERT_TRUE(f.x == -500 && f.y == 500 && f.speed == 0 && f.active == 0 && f.angle == kRestAngle);
  for (const LaserTable& t : kLasers) {
    SCOPED_TRACE(t.name);
    for (int i = 0; i < t.count; ++i) {
      const LockOnShot& l = t.lasers[i];
      ASSERT_TRUE(l.x == -500 && l.y == 2550 && l.active == 0) << i;
      ASSERT_TRUE(l.dx == 0 && l.dy == 0 && l.launchDx == 0 && l.launchDy == 0 && l.speed == 0) << i;
      ASSERT_FLOAT_EQ(l.angle, kRestAngle) << i;
      // An exact comparison, because the push clock must come through untouched.
      ASSERT_EQ(l.timer, 9.5f) << "the push clock keeps its value " << i;
    }
  }
  for (const MarkTable& t : kBossMarks) {
    SCOPED_TRACE(t.name);
    for (int i = 0; i < t.count; ++i) {
      const LockOnTarget& m = t.marks[i];
      ASSERT_TRUE(m.x == -500 && m.y == 500 && m.locked == 0) << i;
    }
  }
  for (const HomingMissile* m : AllMissiles())
    ASSERT_TRUE(m->x == -500 && m->y == 2550 && m->active == 0 && m->dx == 0 && m->dy == 0 && m->clock == 0 &&
                m->angle == kRestAngle);
  for (const int* c : AllCounters()) ASSERT_EQ(*c, 0);
}

// Game_ResetStages must leave the bomb count as it found it.
TEST_F(WeaponsTest, TheCommonResetLeavesTheBombStock) {
  BombStock = 2;
  Game_ResetStages();
  EXPECT_EQ(BombStock, 2);
}

}  // namespace

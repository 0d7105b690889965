// What the per-stage reset leaves in every family table, lock table and
// StraightShot set: every record walked, the kept fields checked to keep
// their values, and the random animation cells drawn in the reset's order.
#include <map>

#include "enemies/bullets/family_bullets.h"
#include "enemy_test_support.h"

namespace enemytest {
namespace {

// What the reset keeps, by family, and where it parks; every other family
// parks at (-500, 2550) and clears everything.
struct ResetException {
  float parkY = 2550;
  bool keepsAngle = false, keepsAnimFrame = false, keepsFireCounters = false;
};

std::map<std::string, ResetException> Exceptions() {
  std::map<std::string, ResetException> e;
  for (const char* high : {"Szak9", "Szak12", "Szak30A", "Szak31A", "Szak32A", "Szak33A", "Szak30B", "Szak31B",
                           "Szak32B", "Szak33B", "Szak40A", "Szak41A", "Szak40B", "Szak41B"})
    e[high].parkY = -500;
  for (const char* spinner :
       {"Szak6A", "Szak6B", "Szak6C", "Szak6L", "Szak6R", "Szak40A", "Szak41A", "Szak40B", "Szak41B"})
    e[spinner].keepsAngle = true;
  e["Szak9"].keepsAnimFrame = true;
  e["Szak53L"].keepsFireCounters = true;
  e["Szak53R"].keepsFireCounters = true;
  return e;
}

TEST(FamilyReset, ParksEveryRecordOfEveryFamily) {
  ScrambleFamilies();
  qzRandom::Seed(77);
  Families_ParkAll();
  int after = qzRandom::Next();
  qzRandom::Seed(77);
  EXPECT_EQ(after, qzRandom::Next()) << "parking draws no random number";

  auto exceptions = Exceptions();
  int walked = 0;
  for (const FamilyDef* f : CommonFamilies) {
    ResetException e = exceptions[f->name];
    for (int i = 0; i < f->capacity; ++i, ++walked) {
      SCOPED_TRACE(std::string(f->name) + " slot " + std::to_string(i));
      const EnemyRecord& r = f->table[i];
      const EnemyRecord before = Scrambled(i);
      EXPECT_EQ(r.x, -500);
      EXPECT_EQ(r.y, e.parkY);
      EXPECT_EQ(r.vx, 0);
      EXPECT_EQ(r.vy, 0);
      EXPECT_EQ(r.noHit, 0);
      EXPECT_EQ(r.active, 0);
      EXPECT_EQ(r.dying, 0);
      EXPECT_EQ(r.explodeCycle, 0);
      EXPECT_EQ(r.explodeFrame, 0);
      EXPECT_EQ(r.phaseCounter, 0);
      EXPECT_EQ(r.hitCount, 0);
      EXPECT_EQ(r.pathTimer, 0);
      EXPECT_EQ(r.angle, e.keepsAngle ? before.angle : 0);
      EXPECT_EQ(r.animFrame, e.keepsAnimFrame ? before.animFrame : 0);
      // Every spawn counter starts over, the C wave's mirror pair included.
      EXPECT_EQ(r.spawnCounter, 0);
      EXPECT_EQ(r.fireCounterA, e.keepsFireCounters ? before.fireCounterA : 0);
      EXPECT_EQ(r.fireCounterB, e.keepsFireCounters ? before.fireCounterB : 0);
    }
  }
  EXPECT_EQ(walked, 136) << "every slot of every table";
}

TEST(FamilyReset, ClearsEveryLockMark) {
  struct Table {
    const char* name;
    LockOnTarget* entries;
    int count;
  } tables[] = {
      {"Szak3", Szak3LockOnTargets, 3},     {"Szak4", Szak4LockOnTargets, 3},
      {"Szak6L", Szak6LLockOnTargets, 3},   {"Szak6R", Szak6RLockOnTargets, 3},
      {"Szak13L", Szak13LLockOnTargets, 3}, {"Szak13R", Szak13RLockOnTargets, 3},
      {"Szak21A", Szak21ALockOnTargets, 3}, {"Szak22A", Szak22ALockOnTargets, 3},
      {"Szak40A", Szak40ALockOnTargets, 5}, {"Szak41A", Szak41ALockOnTargets, 5},
      {"Szak40B", Szak40BLockOnTargets, 5}, {"Szak41B", Szak41BLockOnTargets, 5},
  };
  for (auto& t : tables)
    for (int i = 0; i < t.count; ++i) t.entries[i] = {i + 1, i + 2, 1, 9};
  FamilyLockTargets_ResetAll();
  for (auto& t : tables)
    for (int i = 0; i < t.count; ++i) {
      SCOPED_TRACE(std::string(t.name) + " entry " + std::to_string(i));
      EXPECT_EQ(t.entries[i].x, -500);
      EXPECT_EQ(t.entries[i].y, 500);
      EXPECT_EQ(t.entries[i].locked, 0);
    }
}

// Every record of the sixty sets is parked; the animation cells are drawn
// one per record, set after set in the owners' reset order, except in the
// Szak9 sets, which start at cell 0 without a draw. The launch counter is
// never written.
TEST(FamilyReset, ParksEveryStraightShotRecordAndDrawsItsCellFromTheSeed) {
  auto sets = AllStraightShotSets();
  ASSERT_EQ(sets.size(), 60u);
  auto scramble = [&]() {
    for (const auto& s : sets)
      for (int i = 0; i < s.row->count; ++i) s.row->records[i] = {99, 41, 1.5f, 2.5f, 3.5f, 4.5f, 7, 1};
  };
  auto cells = [&]() {
    std::vector<int> out;
    for (const auto& s : sets)
      for (int i = 0; i < s.row->count; ++i) out.push_back(s.row->records[i].animFrame);
    return out;
  };
  scramble();
  qzRandom::Seed(1234);
  FamilyBullets_ParkAll();
  int records = 0;
  for (const auto& s : sets) {
    bool drawsCell = std::string(s.name).rfind("Szak9Val", 0) != 0;
    for (int i = 0; i < s.row->count; ++i, ++records) {
      SCOPED_TRACE(std::string(s.name) + " record " + std::to_string(i));
      const ShotRecord& r = s.row->records[i];
      if (drawsCell) {
        EXPECT_TRUE(r.animFrame >= 0 && r.animFrame < 10);
      } else {
        EXPECT_EQ(r.animFrame, 0);
      }
      EXPECT_EQ(r.launchCounter, 41);
      EXPECT_EQ(r.x, -500);
      EXPECT_EQ(r.y, 2550);
      EXPECT_EQ(r.vx, 0);
      EXPECT_EQ(r.vy, 0);
      EXPECT_EQ(r.active, 0);
    }
  }
  EXPECT_EQ(records, 170);
  // The cells follow the seed: the same seed lays out the same cells.
  const std::vector<int> first = cells();
  scramble();
  qzRandom::Seed(1234);
  FamilyBullets_ParkAll();
  EXPECT_EQ(cells(), first);
  qzRandom::Seed(4321);
  FamilyBullets_ParkAll();
  EXPECT_NE(cells(), first);
}

}  // namespace
}  // namespace enemytest

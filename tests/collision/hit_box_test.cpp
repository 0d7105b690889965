// Every target's box for every weapon, at its four bounds (hit on the bound,
// miss one pixel outside), its cut-off (tested at the cut-off, skipped half
// a pixel above it) and its noHit switch. The numbers below are the game's
// hit boxes written out target by target, independently of the pass's table.
#include <iterator>
#include <string>
#include <vector>

#include "collision_fixture.h"

namespace {

using collisiontest::Gun;

struct Target {
  const char* name;
  EnemyRecord* records;  // an enemy table, or null for a boss
  int slots;
  BossState* boss;
};
#define ENEMY(n) Target{#n, n, static_cast<int>(std::size(n)), nullptr}
#define BOSS(scene) Target{"boss of scene " #scene, nullptr, 0, &collisiontest::BossOf(scene)}

struct Column {
  int left, right;  // x range from the truncated corner; left > right: no box
  float cutOff;
  int points;
};

struct RowCase {
  std::vector<Target> targets;
  int top, bottom;  // y range, shared by the weapons
  Column sub, main, volley;
};

const RowCase kRows[] = {
    {{ENEMY(Szak10)}, -60, 50, {-40, 50, -45, 100}, {-60, 70, -45, 50}, {-20, 70, -45, 50}},
    {{ENEMY(Szak3)}, -60, 60, {-40, 60, -30, 250}, {-40, 60, -30, 250}, {0, 60, -30, 250}},
    {{ENEMY(Szak4)}, -60, 60, {-40, 80, -30, 250}, {-40, 80, -30, 250}, {0, 80, -30, 250}},
    {{ENEMY(Szak1L), ENEMY(Szak1R)}, -60, 50, {-40, 40, -50, 100}, {-60, 60, -50, 50}, {-20, 60, -50, 50}},
    {{ENEMY(Szak6A), ENEMY(Szak6B), ENEMY(Szak6C), ENEMY(Szak9)},
     -60, 50, {-40, 60, -30, 100}, {-60, 80, -30, 50}, {-20, 80, -30, 50}},
    {{ENEMY(Szak6L), ENEMY(Szak6R)}, -60, 50, {-40, 60, -60, 150}, {-60, 80, -60, 50}, {-20, 80, -60, 50}},
    {{ENEMY(Szak12)}, -60, 50, {-40, 60, -30, 100}, {-60, 80, -30, 50}, {-20, 80, -30, 50}},
    {{ENEMY(Szak13L), ENEMY(Szak13R)}, -60, 50, {-40, 60, -30, 200}, {-60, 80, -30, 50}, {-20, 80, -30, 50}},
    {{ENEMY(Szak52L), ENEMY(Szak52R)}, -60, 50, {0, 140, -30, 100}, {0, 140, -30, 50}, {0, 180, 5, 50}},
    {{ENEMY(Szak21A), ENEMY(Szak21B), ENEMY(Szak21C), ENEMY(Szak22A), ENEMY(Szak22B), ENEMY(Szak22C)},
     -60, 50, {0, 30, -30, 20}, {0, 30, -30, 50}, {0, 70, -30, 50}},
    {{ENEMY(Szak30A), ENEMY(Szak31A), ENEMY(Szak32A), ENEMY(Szak33A), ENEMY(Szak30B), ENEMY(Szak31B)},
     -60, 50, {0, 40, -30, 100}, {0, 40, -30, 50}, {0, 80, -30, 50}},
    {{ENEMY(Szak32B)}, -60, 50, {0, 40, -32, 100}, {0, 40, -32, 50}, {0, 80, -32, 50}},
    {{ENEMY(Szak33B)}, -60, 50, {0, 40, -30, 100}, {0, 40, -30, 50}, {0, 80, -30, 50}},
    {{ENEMY(Szak40A), ENEMY(Szak41A), ENEMY(Szak40B), ENEMY(Szak41B)},
     -60, 50, {0, 60, -30, 250}, {0, 60, -30, 250}, {0, 100, -30, 250}},
    // Only the volley reaches Szak50A.
    {{ENEMY(Szak50A)}, -60, 50, {60, 20, -30, 100}, {60, 20, -30, 50}, {40, 80, -30, 50}},
    {{ENEMY(Szak51)}, -60, 50, {60, 120, -30, 100}, {60, 120, -30, 50}, {40, 180, 5, 50}},
    {{ENEMY(Szak52C)}, -60, 50, {60, 80, -30, 100}, {60, 80, -30, 50}, {40, 140, 5, 50}},
    {{ENEMY(Szak53L), ENEMY(Szak53R), ENEMY(Szak50L), ENEMY(Szak50R), ENEMY(Szak54L), ENEMY(Szak54R)},
     -60, 50, {60, 80, -30, 300}, {60, 80, -30, 300}, {40, 140, -30, 300}},
    {{ENEMY(Szak60)}, -60, 200, {60, 180, -30, 500}, {60, 180, -30, 500}, {40, 240, -30, 500}},
    {{BOSS(2)}, 10, 200, {80, 300, 0, 100}, {80, 300, 0, 50}, {80, 340, 0, 50}},
    {{BOSS(4)}, 10, 200, {80, 300, 0, 100}, {80, 300, 0, 50}, {80, 340, 0, 50}},
    {{BOSS(8)}, 10, 200, {80, 320, 0, 100}, {80, 320, 0, 50}, {80, 360, 0, 50}},
    {{BOSS(5)}, 10, 200, {80, 300, 0, 100}, {80, 300, 0, 50}, {80, 340, 0, 50}},
    {{BOSS(6)}, 10, 200, {50, 270, 0, 100}, {50, 270, 0, 50}, {50, 310, 0, 50}},
    {{BOSS(7)}, 10, 200, {50, 330, 0, 250}, {50, 330, 0, 50}, {50, 370, 0, 50}},
    {{BOSS(3)}, 10, 200, {50, 390, 0, 250}, {50, 390, 0, 60}, {50, 430, 0, 60}},
    {{BOSS(9)}, 10, 200, {50, 370, 0, 100}, {50, 370, 0, 50}, {50, 410, 0, 50}},
};

#undef BOSS

struct Outcome {
  bool hit;
  int score;
};

class HitBoxTest : public CollisionTest {
 protected:
  // One pass with the target's last slot at (x, y) and one shot at (px, py).
  Outcome Probe(const Target& t, Gun gun, float x, float y, int px, int py, int noHit = 0) {
    ParkField();
    Score = 0;
    const int slot = t.slots - 1;
    if (t.boss) {
      t.boss->x = x;
      t.boss->y = y;
      t.boss->noHit = noHit;
    } else {
      EnemyRecord& r = t.records[slot];
      r.x = x;
      r.y = y;
      r.noHit = noHit;
      r.active = 1;
      // A tough enemy well past its first contacts: every contact counts.
      r.hitCount = 100;
    }
    ShotAt(gun, px, py);
    PlayerShot_UpdateAndHit();
    const bool hit = t.boss ? t.boss->hitFlag == 1 : t.records[slot].dying == 1;
    return {hit, Score};
  }
};

TEST_F(HitBoxTest, EveryTargetAndWeaponAtItsBoundsCutOffAndNoHit) {
  // Fractions in the corner: boxes are measured from the truncated corner.
  constexpr float kX = 300.7f, kY = 250.4f;
  constexpr int ex = 300, ey = 250;
  int targets = 0;
  for (const RowCase& row : kRows) {
    for (const Target& t : row.targets) {
      ++targets;
      for (Gun gun : {Gun::Sub, Gun::Main, Gun::Volley}) {
        const Column& c = gun == Gun::Sub ? row.sub : gun == Gun::Main ? row.main : row.volley;
        SCOPED_TRACE(std::string(t.name) + ", " + collisiontest::GunName(gun) + " shot");
        const int midY = (row.top + row.bottom) / 2;
        if (c.left > c.right) {
          for (int px = ex - 120; px <= ex + 300; ++px) {
            ASSERT_FALSE(Probe(t, gun, kX, kY, px, ey + midY).hit) << "x " << px;
          }
          continue;
        }
        const int midX = (c.left + c.right) / 2;
        struct Point {
          const char* where;
          int px, py;
          bool hits;
        };
        const Point points[] = {
            {"left bound", ex + c.left, ey + midY, true},      {"left of it", ex + c.left - 1, ey + midY, false},
            {"right bound", ex + c.right, ey + midY, true},    {"right of it", ex + c.right + 1, ey + midY, false},
            {"top bound", ex + midX, ey + row.top, true},      {"above it", ex + midX, ey + row.top - 1, false},
            {"bottom bound", ex + midX, ey + row.bottom, true}, {"below it", ex + midX, ey + row.bottom + 1, false},
        };
        for (const Point& p : points) {
          const Outcome o = Probe(t, gun, kX, kY, p.px, p.py);
          EXPECT_EQ(o.hit, p.hits) << p.where;
          EXPECT_EQ(o.score, p.hits ? c.points : 0) << p.where;
        }
        // The cut-off compares the float y: on it the record is tested,
        // half a pixel above it not, though the point is inside the box.
        const int onCut = static_cast<int>(c.cutOff);
        EXPECT_TRUE(Probe(t, gun, kX, c.cutOff, ex + midX, onCut + midY).hit) << "at the cut-off";
        const int aboveCut = static_cast<int>(c.cutOff - 0.5f);
        EXPECT_FALSE(Probe(t, gun, kX, c.cutOff - 0.5f, ex + midX, aboveCut + midY).hit) << "above the cut-off";
        const Outcome passed = Probe(t, gun, kX, kY, ex + midX, ey + midY, 1);
        EXPECT_FALSE(passed.hit) << "noHit set";
        EXPECT_EQ(passed.score, 0) << "noHit set";
      }
    }
  }
  EXPECT_EQ(targets, CommonFamilyCount + BossCount);
}

// Enemies left of or above the screen's corner: the corner is truncated
// toward zero, not down, so the box's far edges lie one pixel further than
// rounding down would put them.
TEST_F(HitBoxTest, NegativeCornersTruncateTowardZero) {
  const Target szak10 = ENEMY(Szak10);
  // x -10.5 and y -20.5 count as -10 and -20: the right edge is 40, the
  // bottom edge 30.
  EXPECT_TRUE(Probe(szak10, Gun::Sub, -10.5f, -20.5f, 40, 0).hit);
  EXPECT_TRUE(Probe(szak10, Gun::Sub, -10.5f, -20.5f, 0, 30).hit);
  EXPECT_FALSE(Probe(szak10, Gun::Sub, -10.5f, -20.5f, 41, 0).hit);
  EXPECT_FALSE(Probe(szak10, Gun::Sub, -10.5f, -20.5f, -51, 0).hit);
}

#undef ENEMY

}  // namespace

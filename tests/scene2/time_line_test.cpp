// The first stage's time line: each enemy window runs strictly inside its
// bounds, each power-item window on its bounds too.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/families.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "player/power_item.h"
#include "stages/common/stage_list.h"
#include "support/game_fixture.h"
#include "support/power_item_window_checks.h"
#include "support/table_probe.h"

namespace {

// One stage-time window whose bounds lo and hi are open: the family probe must change at the
// midpoint and 0.01 inside either bound, and neither probe may change on lo or hi; a set probe
// with no bytes marks a window that fires nothing.
struct EnemyWindowCase {
  float lo, hi;
  const char* name;
  Probe family;  // started, or its spawn schedule stepped
  Probe set;     // fired; none for a window that fires nothing
};

// Families recur in several rows (Szak30B at 160..200 and at 900..960) and some rows share bounds;
// each row is probed on its own, after a reset, so a row only checks its own two probes.
const EnemyWindowCase kEnemyWindows[] = {
    {120, 170, "Szak10", Szak10, Szak10Val15l},
    {160, 200, "Szak30B", Szak30B, {}},
    {200, 250, "Szak31B", Szak31B, {}},
    {250, 400, "Szak10", Szak10, Szak10Val15l},
    {400, 450, "Szak32B", Szak32B, {}},
    {500, 550, "Szak33B", Szak33B, {}},
    {550, 600, "Szak21B", Szak21B, Szak21BVal151l},
    {550, 600, "Szak22B", Szak22B, Szak22BVal151l},
    {600, 650, "Szak40A", Szak40A, {}},
    {600, 650, "Szak41A", Szak41A, {}},
    {650, 750, "Szak6A", Szak6A, Szak6AVall302},
    {750, 850, "Szak6B", Szak6B, Szak6BVall302},
    {800, 900, "Szak6C", Szak6C, Szak6CVall302},
    {900, 960, "Szak30B", Szak30B, {}},
    {900, 960, "Szak31B", Szak31B, {}},
    {950, 1000, "Szak32B", Szak32B, {}},
    {950, 1000, "Szak33B", Szak33B, {}},
    {950, 1050, "Szak21B", Szak21B, Szak21BVal151l},
    {950, 1050, "Szak22B", Szak22B, Szak22BVal151l},
    {1050, 1150, "Szak21C", Szak21C, Szak21CVal13A},
    {1050, 1150, "Szak22C", Szak22C, Szak22CVal13A},
    {1150, 1200, "Szak32B", Szak32B, {}},
    {1150, 1200, "Szak33B", Szak33B, {}},
    {1150, 1180, "Szak6C", Szak6C, Szak6CVall302},
};

}  // namespace

class Sc2TimeLine : public GameFixture {
 protected:
  // Scene 2's stage definition is looked up once per test; the ASSERT stops the test before any
  // row can call through a null stage.
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStagesThenNew();
    stage = Stage_OfScene(2);
    ASSERT_NE(stage, nullptr);
  }

  // Whether one run of the enemy windows at `clock`, from a fresh stage,
  // writes the window's family and its set.
  struct Touched {
    bool family, set;
  };
  // Resets the stages first so one run cannot leak into the next, snapshots the bytes of both
  // probes, runs one time-line call at the given clock and reports which probes changed; an empty
  // set probe always reports false.
  Touched RunAt(const EnemyWindowCase& w, float clock) {
    Game_ResetStages();
    const std::vector<unsigned char> family = w.family.Bytes(), set = w.set.Bytes();
    StageClock = clock;
    stage->timeLine();
    return {w.family.Bytes() != family, w.set.size > 0 && w.set.Bytes() != set};
  }

  const StageDef* stage = nullptr;
};

TEST_F(Sc2TimeLine, EachEnemyWindowRunsStrictlyInsideItsBounds) {
  for (const EnemyWindowCase& w : kEnemyWindows) {
    SCOPED_TRACE(::testing::Message() << w.name << " window " << w.lo << " to " << w.hi);
    // For 120..170 this runs at 145; the two runs on the bounds then use exactly 120 and 170.
    const Touched inside = RunAt(w, (w.lo + w.hi) / 2);
    EXPECT_TRUE(inside.family) << "inside";
    EXPECT_EQ(inside.set, w.set.size > 0) << "inside";
    for (float bound : {w.lo, w.hi}) {
      const Touched on = RunAt(w, bound);
      EXPECT_FALSE(on.family) << "on " << bound;
      EXPECT_FALSE(on.set) << "on " << bound;
    }
    // 0.01 past each bound, e.g. 120.01 and 169.99, so an inclusive comparison on either side
    // would be caught by the on-bound runs while these still fire.
    EXPECT_TRUE(RunAt(w, w.lo + 0.01f).family) << "just inside";
    EXPECT_TRUE(RunAt(w, w.hi - 0.01f).family) << "just inside";
  }
}

// Unlike the enemy windows, these five windows fire on their bounds as well.
TEST_F(Sc2TimeLine, EachPowerItemWindowIncludesItsBounds) {
  ExpectPowerItemWindows(*stage, {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}});
}

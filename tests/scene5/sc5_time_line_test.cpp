// The third stage's time line: each family's windows run strictly inside
// their bounds, a row's mode-flag calls only with their flags, and the
// power item's windows include their bounds.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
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

// What a family's release writes: the slots it starts and the spawn
// schedule it steps; the every-frame moves and draws leave both alone.
struct FamilyProbe {
  const EnemyRecord* slots = nullptr;
  int count = 0;

  template <size_t N>
  FamilyProbe(EnemyRecord (&table)[N]) : slots(table), count(static_cast<int>(N)) {}
  FamilyProbe() = default;

  std::vector<int> Started() const {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) {
      v.push_back(slots[i].active);
      v.push_back(slots[i].spawnCounter);
    }
    return v;
  }
};

struct WindowCase {
  float lo, hi;
  const char* name;
  FamilyProbe family;  // started, or its spawn schedule stepped
  Probe set;           // fired by the window; none when it fires nothing
};

// One window of each row, and each further window a row has.
const WindowCase kWindows[] = {
    {130, 200, "Szak1L", Szak1L, Szak1LVall302},     {1000, 1100, "Szak1R", Szak1R, Szak1RVall302},
    {50, 100, "Szak30A", Szak30A, {}},               {500, 550, "Szak30A", Szak30A, {}},
    {1300, 1350, "Szak31A", Szak31A, {}},            {150, 200, "Szak32A", Szak32A, {}},
    {50, 100, "Szak33A", Szak33A, {}},               {360, 500, "Szak6L", Szak6L, Szak6LVall301},
    {900, 1000, "Szak6R", Szak6R, Szak6RVall301},    {1220, 1400, "Szak6L", Szak6L, Szak6LVall301},
    {360, 400, "Szak13L", Szak13L, Szak13LVall302},  {1300, 1450, "Szak13R", Szak13R, Szak13RVall302},
    {550, 800, "Szak12", Szak12, Szak12Val2A},       {550, 590, "Szak52L", Szak52L, Szak52LVal11A},
    {1100, 1200, "Szak52R", Szak52R, Szak52RVall302}, {700, 750, "Szak21A", Szak21A, {}},
    {700, 750, "Szak22A", Szak22A, {}},              {900, 1000, "Szak21B", Szak21B, {}},
    {200, 500, "Szak51", Szak51, Szak51Vall302},     {850, 950, "Szak51", Szak51, Szak51Vall301A},
    {200, 240, "Szak40A", Szak40A, {}},              {240, 280, "Szak41A", Szak41A, {}},
    {640, 680, "Szak40B", Szak40B, {}},              {320, 360, "Szak41B", Szak41B, {}},
    {600, 630, "Szak54R", Szak54R, {}},              {800, 860, "Szak54L", Szak54L, {}},
    {830, 880, "Szak54R", Szak54R, {}},              {1200, 1270, "Szak50L", Szak50L, {}},
};

class Sc5TimeLine : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStagesThenNew();
    stage = Stage_OfScene(5);
    ASSERT_NE(stage, nullptr);
    FrameDelta = 0;  // the families' every-frame moves change nothing
  }
  void TearDown() override {
    ModeFlagA = 1;
    ModeFlagB = 0;
    GameFixture::TearDown();
  }

  struct Touched {
    bool family, set;
  };
  // Whether the families' step at `clock`, from a fresh stage, starts the
  // window's family and fires its set.
  Touched RunAt(const FamilyProbe& family, const Probe& set, float clock) {
    Game_ResetStages();
    const std::vector<int> f = family.Started();
    const std::vector<unsigned char> s = set.Bytes();
    StageClock = clock;
    stage->families();
    return {family.Started() != f, set.size > 0 && set.Bytes() != s};
  }

  const StageDef* stage = nullptr;
};

TEST_F(Sc5TimeLine, EachFamilyWindowRunsStrictlyInsideItsBounds) {
  for (const WindowCase& w : kWindows) {
    SCOPED_TRACE(::testing::Message() << w.name << " window " << w.lo << " to " << w.hi);
    const Touched inside = RunAt(w.family, w.set, (w.lo + w.hi) / 2);
    EXPECT_TRUE(inside.family) << "inside";
    EXPECT_EQ(inside.set, w.set.size > 0) << "inside";
    for (float bound : {w.lo, w.hi}) {
      const Touched on = RunAt(w.family, w.set, bound);
      EXPECT_FALSE(on.family) << "on " << bound;
      EXPECT_FALSE(on.set) << "on " << bound;
    }
    EXPECT_TRUE(RunAt(w.family, w.set, w.lo + 0.01f).family) << "just inside";
    EXPECT_TRUE(RunAt(w.family, w.set, w.hi - 0.01f).family) << "just inside";
  }
}

// Calls that the title's mode flags never make, and their inner windows.
TEST_F(Sc5TimeLine, ModeFlagCallsFollowTheirFlagsAndInnerWindows) {
  struct Case {
    int modeFlagA, modeFlagB;
    float clock;
    Probe set;
    bool fired;
  } cases[] = {
      {1, 0, 380, Szak6LVal201A, false}, {2, 0, 380, Szak6LVal201A, true},  {2, 0, 430, Szak6LVal201A, false},
      {2, 0, 470, Szak6LVal201B, true},  {2, 0, 920, Szak6RVal201A, true},  {2, 0, 960, Szak6RVal201A, false},
      {2, 0, 1300, Szak6LVal201A, false}, {1, 0, 380, Szak6LVal12A, true},  {2, 0, 380, Szak6LVal12A, false},
      {1, 0, 380, Szak6RVal12B, false},  {1, 0, 920, Szak6RVal12B, true},   {1, 0, 920, Szak6LVal12B, false},
      {1, 1, 920, Szak6LVal12C, true},   {2, 0, 370, Szak13LVal201A, true}, {2, 0, 960, Szak13RVal201B, true},
      {2, 0, 920, Szak13RVal201B, false}, {1, 0, 600, Szak12Val2D, false},  {2, 0, 600, Szak12Val2D, true},
      {2, 0, 600, Szak12Val15lB, false}, {1, 1, 600, Szak12Val15lC, true},  {1, 0, 300, Szak51Vall301A, false},
      {1, 0, 900, Szak51Vall301A, true}, {1, 0, 900, Szak51Val3B, false},   {1, 1, 300, Szak51Val3C, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flags " << c.modeFlagA << "," << c.modeFlagB << " clock " << c.clock);
    ModeFlagA = c.modeFlagA;
    ModeFlagB = c.modeFlagB;
    EXPECT_EQ(RunAt(FamilyProbe{}, c.set, c.clock).set, c.fired);
  }
}

TEST_F(Sc5TimeLine, EachPowerItemWindowIncludesItsBounds) {
  ExpectPowerItemWindows(*stage, {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}});
}

}  // namespace

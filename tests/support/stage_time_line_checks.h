// A stage's time line run on its own from a new game's stages, and the
// check of the families it fills at given clocks.
#pragma once

#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "support/game_fixture.h"
#include "support/record_checks.h"

class StageTimeLineFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStagesThenNew();
    ModeFlagA = 1;
    ModeFlagB = 0;
  }
};

// Whether one run of the time line at `clock`, every family parked first,
// fills a slot of `table`.
struct FamilyWindowCase {
  const char* family;
  const EnemyRecord* table;
  int slots;
  float clock;
  bool spawns;
};

template <int N>
void ExpectFamilyWindows(void (*timeLine)(), const FamilyWindowCase (&cases)[N]) {
  for (const FamilyWindowCase& c : cases) {
    Families_ParkAll();
    StageClock = c.clock;
    timeLine();
    EXPECT_EQ(ActiveCount(c.table, c.slots) > 0, c.spawns) << c.family << " at " << c.clock;
  }
}

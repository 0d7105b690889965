// The first stage's time line windows.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "player/power_item.h"
#include "stages/stage1/sc2_time_line.h"
#include "support/game_fixture.h"

namespace {

// Adds up the active field of the first count records of a family table, so a test can compare it
// with how many slots a window filled.
int ActiveSlots(const EnemyRecord* table, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += table[i].active;
  return n;
}

}  // namespace

class Sc2TimeLine : public GameFixture {
 protected:
  // Each test starts from a fresh stage state, with the stage clock left for the case to set.
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStagesThenNew();
  }
};

// Every case sits on a bound or just inside it: at 120, 170 and 250 no Szak10 slot fills, while at
// 120.01, 169.99 and 250.5 all three do. Families_ParkAll clears the slots first, so the count
// holds only what this call spawned.
TEST_F(Sc2TimeLine, EnemyWindowsExcludeTheirBounds) {
  struct Case {
    float clock;
    int szak10;
  } cases[] = {{120.0f, 0}, {120.01f, 3}, {169.99f, 3}, {170.0f, 0}, {250.0f, 0}, {250.5f, 3}};
  for (const Case& c : cases) {
    Families_ParkAll();
    StageClock = c.clock;
    Sc2TimeLine_Run();
    EXPECT_EQ(ActiveSlots(Szak10, 3), c.szak10) << "clock " << c.clock;
  }
}

TEST_F(Sc2TimeLine, OverlappingWindowsRunTogether) {
  Families_ParkAll();
  StageClock = 580;  // windows 7 and 8
  Sc2TimeLine_Run();
  EXPECT_EQ(ActiveSlots(Szak21B, 2), 2);
  EXPECT_EQ(ActiveSlots(Szak22B, 2), 2);
}

// Both bounds spawn here: 100 and 150 do, 99.9 and 150.1 do not, and 975 lies in a later window.
// PowerItem_Park clears the single item before each case.
TEST_F(Sc2TimeLine, PowerItemWindowsIncludeTheirBounds) {
  struct Case {
    float clock;
    bool spawns;
  } cases[] = {{99.9f, false}, {100.0f, true}, {150.0f, true}, {150.1f, false}, {975.0f, true}};
  for (const Case& c : cases) {
    PowerItem_Park();
    StageClock = c.clock;
    Sc2TimeLine_PowerItems();
    EXPECT_EQ(PowerItem.active, c.spawns ? 1 : 0) << "clock " << c.clock;
  }
}

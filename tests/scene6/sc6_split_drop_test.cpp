// The fourth boss's split drops: launched only at Difficulty 1, in their two
// attack windows, from muzzles that move with the boss.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "support/game_fixture.h"

namespace {

// One split-drop set: its records, how many of them launch together (2, 3 or 4), and the muzzle
// offset from the boss corner.
struct SetRef {
  const char* name;
  const ShotRecord* records;
  int count;
  float muzzleX, muzzleY;
};

// Three sets leave from (182, 200). The others come in pairs placed evenly on each side of x 182:
// 152/212, 132/232 and 102/262.
const SetRef kSets[] = {
    {"Sc6Val13A", Sc6Val13A, 2, 182, 200}, {"Sc6Val13B", Sc6Val13B, 2, 152, 110},
    {"Sc6Val13C", Sc6Val13C, 2, 212, 110}, {"Sc6Val13D", Sc6Val13D, 3, 182, 200},
    {"Sc6Val13E", Sc6Val13E, 3, 132, 150}, {"Sc6Val13F", Sc6Val13F, 3, 232, 150},
    {"Sc6Val13G", Sc6Val13G, 3, 102, 110}, {"Sc6Val13H", Sc6Val13H, 3, 262, 110},
    {"Sc6Val13I", Sc6Val13I, 4, 182, 200},
};

}  // namespace

using Sc6SplitDrops = StartedGameFixture;

TEST_F(Sc6SplitDrops, LaunchOnlyAtDifficultyOneInTheirWindows) {
  struct Case {
    int difficulty;
    int counter;
    bool launches;
  } cases[] = {
      {1, 299, false}, {1, 300, true},  {1, 500, true},  {1, 501, false}, {1, 1019, false},
      {1, 1020, true}, {1, 1200, true}, {1, 1201, false}, {2, 400, false}, {3, 400, false},
      {3, 1100, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc6BossState.x = 100;
    Sc6BossState.y = 20;
    // Each case resets, moves the boss to (100, 20) and runs a single frame, so any active record
    // comes from that one run.
    Difficulty = c.difficulty;
    // At Difficulty 1 the windows 300..500 and 1020..1200 include both bounds; Difficulty 2 and 3
    // launch nothing.
    Sc6Attack_Run(c.counter);
    for (const SetRef& s : kSets)
      for (int i = 0; i < s.count; ++i) {
        const ShotRecord& r = s.records[i];
        EXPECT_EQ(r.active == 1, c.launches) << s.name << "[" << i << "] difficulty " << c.difficulty
                                             << " counter " << c.counter;
        // Every record of a set leaves from the same muzzle, so x is 100 + muzzleX and y is 20 +
        // muzzleY.
        if (c.launches) {
          EXPECT_EQ(r.x, 100 + s.muzzleX) << s.name << "[" << i << "]";
          EXPECT_EQ(r.y, 20 + s.muzzleY) << s.name << "[" << i << "]";
        }
      }
  }
}

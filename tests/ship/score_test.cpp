// The score rule: the mode flags decide whether points count; the cap and
// the high score apply either way.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "player/player_state.h"
#include "player/score.h"

namespace {

TEST(ScoreAdd, ModeFlagsCapAndHighScore) {
  struct Case {
    int flagA, flagB, score, hiScore, points;
    int expectScore, expectHiScore;
  } cases[] = {
      {1, 0, 100, 500, 50, 150, 500},                      // the title's modes score
      {2, 1, 100, 500, 50, 150, 500},
      {1, 1, 100, 500, 50, 150, 500},
      {2, 0, 100, 500, 50, 150, 500},
      {0, 0, 100, 500, 50, 100, 500},                      // a replay before any Enter
      {3, 0, 100, 500, 50, 100, 500},
      {1, 2, 100, 500, 50, 100, 500},
      {-1, 0, 100, 500, 50, 100, 500},
      {1, 0, 480, 500, 30, 510, 510},                      // the high score follows
      {1, 0, 999999990, 5, 100, 999999999, 999999999},     // capped, and followed there
      {1, 0, 999999999, 999999999, 2000000000, 999999999, 999999999},
      {0, 0, 1000000005, 500, 50, 999999999, 999999999},  // the cap runs without scoring
      {0, 0, 700, 500, 0, 700, 700},
  };
  for (const Case& c : cases) {
    ModeFlagA = c.flagA;
    ModeFlagB = c.flagB;
    Score = c.score;
    HiScore = c.hiScore;
    Score_Add(c.points);
    EXPECT_EQ(Score, c.expectScore) << "flags " << c.flagA << "," << c.flagB << " score " << c.score;
    EXPECT_EQ(HiScore, c.expectHiScore) << "flags " << c.flagA << "," << c.flagB << " score " << c.score;
  }
}

}  // namespace

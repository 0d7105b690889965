// The first stage played from the title to its boss's defeat, and the
// stage frame's own rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "listed_sc2_boss.h"
#include "player/player_state.h"
#include "stages/common/boss_list.h"
#include "support/game_fixture.h"

namespace {

// Clears the headless platform and QuitDone so each script starts from a fresh platform and quit
// flag. A parse error fails the test, but the commands parsed so far still run. Returns everything
// the runner logged.
std::string RunScript(const std::string& text) {
  plat::headless::ResetAll();
  QuitDone = 0;
  std::istringstream in(text);
  std::vector<ScriptCommand> script;
  std::string error;
  EXPECT_TRUE(Script_Parse(in, script, error)) << error;
  std::ostringstream log;
  Script_Run(script, log);
  return log.str();
}

}  // namespace

TEST(Stage1Playthrough, HoldingFireDefeatsTheBossAndReachesTheSecondStage) {
  const std::string log = RunScript(
      "wait 1\nkey RETURN\nwait 1\n"
      "key O\n"  // no death
      "key F1\nwait 1\n"
      "down Z\nwait 125\n");
  EXPECT_THAT(log, ::testing::HasSubstr("scene 11 "));
  EXPECT_THAT(log, ::testing::HasSubstr("scene 2 "));
  EXPECT_THAT(log, ::testing::HasSubstr("scene 3 "));
  EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("box ")));
  EXPECT_GT(Score, 0) << "the shots scored on the boss";
}

class Stage1Frame : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    SceneNumber = 2;
    PreviousScene = 0;
    Game_ResetForNewGame();
  }
};

TEST_F(Stage1Frame, BossWindowAndTimeOutBounds) {
  RunFrames(1);
  struct Case {
    float clock;  // before the frame; the frame adds 20 x FrameDelta
    bool bossMoves;
  } cases[] = {{1100.0f, true}, {1099.0f, false}, {10099.99f, false}};
  for (const Case& c : cases) {
    // The cases straddle the boss window, shown by whether the path timer left 0. A frame starting
    // at 1099 does not reach it, one at 1100 does, and 10099.99 is past its end.
    Boss_ResetState(ListedSc2Boss);
    StageClock = c.clock;
    RunFrames(1);
    EXPECT_EQ(ListedSc2BossState.pathTimer > 0, c.bossMoves) << c.clock;
  }
  Boss_ResetState(ListedSc2Boss);
  StageClock = 9999.9f;
  RunFrames(1);
  EXPECT_EQ(ListedSc2BossState.hp, 0) << "the time-out takes the boss's hit points";
  EXPECT_GT(ListedSc2BossState.defeatTimer, 0);
}

TEST_F(Stage1Frame, AttackCounterRunsOnlyBetweenTheThresholds) {
  RunFrames(1);
  struct Case {
    float hp;
    int counterBefore;
    int counterAfter;
  } cases[] = {{1010, 5, 5}, {1009, 5, 6}, {1, 4299, 0}, {0, 7, 7}};
  for (const Case& c : cases) {
    // The counter advances only for hp strictly between 0 and 1010: 1009 counts, while 1010 and 0
    // do not. From 4299 it wraps to 0. The defeat timer is held far negative so that hp 0 runs no
    // defeat.
    Boss_ResetState(ListedSc2Boss);
    ListedSc2BossState.hp = c.hp;
    ListedSc2BossState.attackCounter = c.counterBefore;
    ListedSc2BossState.defeatTimer = -1e6f;
    StageClock = 2000;
    RunFrames(1);
    EXPECT_EQ(ListedSc2BossState.attackCounter, c.counterAfter) << "hp " << c.hp;
  }
}

TEST_F(Stage1Frame, MusicStartsOnceAndAPauseStopsTheClock) {
  RunFrames(1);
  EXPECT_EQ(SceneFrameCount, 1);
  EXPECT_EQ(MidiOpen, 1);
  const float clock = StageClock;
  Paused = 1;
  // While paused, five frames leave both the clock and the scene frame count untouched, and the
  // next unpaused frame counts as the second.
  RunFrames(5);
  EXPECT_EQ(StageClock, clock);
  EXPECT_EQ(SceneFrameCount, 1);
  Paused = 0;
  RunFrames(1);
  EXPECT_EQ(SceneFrameCount, 2);
  EXPECT_GT(StageClock, clock);
}

TEST_F(Stage1Frame, ContinuePromptAnswers) {
  RunFrames(1);
  Lives = 0;
  RunFrames(1);  // the prompt opens and pauses the stage
  ASSERT_EQ(ContinuePrompt, 1);
  ASSERT_EQ(Paused, 1);
  PressKey('A');
  EXPECT_EQ(Paused, 1) << "any other key changes nothing";
  // The Y press goes straight to the window procedure. The expectations are read after one more
  // frame, which shows 111 lives, 5 bombs, a zero score and a respawning ship.
  Game_WindowProc({plat::Msg::KeyDown, 'Y', 0});
  RunFrames(1);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePrompt, 0);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(PlayerRespawn, 1);
}

// After the time line the ship standing still under the boss is safe until
// the boss's attacks begin; once they run (hp below 1010) they hit it, at
// both Difficulty levels of play.
TEST_F(Stage1Frame, TheBossAttacksHitAShipStandingUnderIt) {
  RunFrames(1);
  struct Case {
    int difficulty;
    float hp;
    bool hit;
  } cases[] = {{1, 1020, false}, {3, 1020, false}, {1, 1000, true}, {3, 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Difficulty " << c.difficulty << " hp " << c.hp);
    // Resets the stages for each case so every case starts from fresh stage content. The ship is
    // then placed under the boss and given up to 20 x 60 frames to be hit.
    Game_ResetStages();
    Difficulty = c.difficulty;
    NoDeath = 0;
    StageClock = 1400;  // after the time line's last window
    ListedSc2BossState.pathTimer = 140;
    ListedSc2BossState.hp = c.hp;
    PlayerX = static_cast<float>(FieldX(370));
    PlayerY = static_cast<float>(BottomY(520));
    bool hit = false;
    for (int f = 0; f < 20 * 60 && !hit; ++f) {
      RunFrames(1);
      hit = PlayerAlive == 0;
    }
    EXPECT_EQ(hit, c.hit);
  }
  // Put back so later tests do not inherit the last case's level.
  Difficulty = 0;
}

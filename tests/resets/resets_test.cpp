// The three resets: after each, every record of every table it owns is in
// its start state and everything it does not own is as it was; and the
// callers' sequences leave the game ready for their next scene.
#include <cstring>

#include <vector>

#include "resets_fixture.h"

using namespace resets;

TEST_F(Resets, NewGameResetStartsAFreshGame) {
  Game_ResetNew();
  ExpectNewGame();
  EXPECT_EQ(HiScore, 123456) << "the callers reload it from the file where they need to";
  ExpectStageKept();
  ExpectBossesKept();
  EXPECT_EQ(Szak10[0].active, 1);
}

// The stage-content reset touches only the bosses: the families and the
// shots are the common reset's. Its random draws, the cells of the bosses'
// sets, are checked with those sets.
TEST_F(Resets, StageContentResetPutsTheBossesBackOnly) {
  Game_ResetStageContent();
  ExpectBossesAtStart();
  EXPECT_EQ(Szak10[0].active, 1);
  EXPECT_EQ(MainShots[5].active, 1);
  EXPECT_EQ(StageClock, 950.5f);
}

TEST_F(Resets, NewGameResetTwiceLeavesTheSameState) {
  Game_ResetNew();
  static BgTile first[BgLayerCount][BgLayerTiles];
  std::memcpy(first, BgLayers, sizeof first);
  Game_ResetNew();
  EXPECT_EQ(std::memcmp(first, BgLayers, sizeof first), 0);
  ExpectNewGame();
}

TEST_F(Resets, CommonResetClearsTheFieldAndKeepsTheGame) {
  Game_ResetCommon();
  ExpectStageCleared();
  ExpectProgramKept();
  ExpectGameKept();
  ExpectBossesKept();
}

TEST_F(Resets, CommonResetSeedsFromTheCalendarEachTime) {
  Game_ResetCommon();
  const int first = qzRandom::Next();
  hl::SetCalendarTime(kCalendar + 1);
  Game_ResetCommon();
  EXPECT_NE(qzRandom::Next(), first);
  hl::SetCalendarTime(kCalendar);
  Game_ResetCommon();
  EXPECT_EQ(qzRandom::Next(), first);
}

// Every random cell and star the common reset draws follows the calendar seed, so the same calendar lays out the same
// tables and another one does not.
TEST_F(Resets, CommonResetLaysOutItsRandomRecordsFromTheSeed) {
  auto snapshot = []() {
    std::vector<int> cells;
    for (const ShotSetRef& set : kShotSets)
      for (int i = 0; i < set.count; ++i) cells.push_back(set.records[i].animFrame);
    for (const StarSpeck& st : Starfield) {
      cells.push_back(st.kind);
      cells.push_back(static_cast<int>(st.x));
      cells.push_back(static_cast<int>(st.y));
      cells.push_back(static_cast<int>(st.vy));
    }
    return cells;
  };
  Game_ResetCommon();
  const std::vector<int> first = snapshot();
  ScrambleEnemies();
  Game_ResetCommon();
  EXPECT_EQ(snapshot(), first);
  hl::SetCalendarTime(kCalendar + 7);
  Game_ResetCommon();
  EXPECT_NE(snapshot(), first);
}

// A boss's defeat and the ending's time-out: the stage is cleared, the game
// (score, lives, background) carries on.
TEST_F(Resets, StageResetsKeepTheGameGoing) {
  Game_ResetStages();
  ExpectStageCleared();
  ExpectBossesAtStart();
  ExpectProgramKept();
  ExpectGameKept();
}

// F1/F2 and the ending's Space run the new-game reset last, the title's Enter
// and R first; either way every table ends in its start state.
TEST_F(Resets, NewGameSequencesLeaveEveryTableAtItsStart) {
  for (auto sequence : {Game_ResetForNewGame, Game_ResetStagesThenNew}) {
    waitTimer1 = Scramble();
    sequence();
    ExpectNewGame();
    ExpectStageCleared();
    ExpectProgramKept();
    ExpectBossesAtStart();
  }
}

class ResetCallers : public Resets {
 protected:
  void SetUp() override {
    Resets::SetUp();
    Start();
    RunFrames(1);
    hl::SetCalendarTime(kCalendar);
  }
};

TEST_F(ResetCallers, TitleEnterStartsANewGame) {
  Scramble();
  SceneNumber = 1;
  PressKey(13);
  ASSERT_EQ(SceneNumber, 11);
  ExpectNewGame();
  ExpectStageCleared();
  ExpectBossesAtStart();
}

// The difficulty screen resets before it sets the Difficulty it was asked
// for, so that value survives the new-game reset.
TEST_F(ResetCallers, DifficultyKeysStartANewGameAtTheirDifficulty) {
  for (int key : {112, 113}) {
    SceneNumber = 11;
    PreviousScene = 11;
    RunFrames(1);
    Scramble();
    SceneNumber = 11;
    PressKey(key);
    ASSERT_EQ(SceneNumber, 2);
    EXPECT_EQ(Difficulty, key == 112 ? 1 : 3);
    Difficulty = 0;
    ExpectNewGame();
    ExpectStageCleared();
    ExpectBossesAtStart();
  }
}

// The replay runs the first stage at Difficulty 1 with the keyboard, not
// the mouse, whatever the scene and settings were.
TEST_F(ResetCallers, ReplayKeyStartsTheFirstStageInReplayMode) {
  Scramble();
  MouseMode = 1;
  KeyboardMode = 0;
  Game_OnKeyDown('R');
  EXPECT_EQ(ReplayMode, 1);
  EXPECT_EQ(Difficulty, 1);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(PreviousScene, 0) << "the stage starts with its first frame";
  EXPECT_EQ(KeyboardMode, 1);
  EXPECT_EQ(MouseMode, 0);
  ReplayMode = 0;
  Difficulty = 0;
  ExpectNewGame();
  ExpectStageCleared();
  ExpectBossesAtStart();
}

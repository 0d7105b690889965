// The continue prompt: when it opens, what the paused frames do, and the two
// answers.
#include <gtest/gtest.h>

#include "platform/headless_display.h"
#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

class ContinuePromptTest : public PlayFixture {
 protected:
  // The ship dies from `lives` and the sequence runs to its fifth ring.
  void DieFrom(int lives) {
    // Lives are set just before the hit, so the fifth ring, 40 frames in, takes 16 of them: from 8
    // that leaves -8, which opens the prompt.
    Lives = lives;
    HitShip();
    Frames(40);
  }
  static AreaMatch PromptOnScreen() {
    // The presented picture at (220, 190) is compared with the 200 by 100 area of CONTINU1 from
    // its corner; no mismatches means the prompt is drawn there.
    return MatchArea(SnapshotPresented(), 220, 190, SpriteAssets::CONTINU1, 0, 0, 200, 100, ClipRect);
  }
};

TEST_F(ContinuePromptTest, OpensOnlyWhenTheLivesAreUsedUpAndNotAgainAfterADecline) {
  struct Case {
    int lives, prompt;
    bool opens;
  } cases[] = {{1, 0, false}, {0, 0, true}, {-8, 0, true}, {-8, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lives " << c.lives << " prompt " << c.prompt);
    Lives = c.lives;
    ContinuePrompt = c.prompt;
    Paused = 0;
    PlayerAlive = 1;
    // The ship moves and is alive, so the opening case can show that the prompt stops and kills
    // it.
    PlayerVX = 160.0f;
    PlayerVY = -160.0f;
    Frame();
    EXPECT_EQ(Paused, c.opens ? 1 : 0);
    EXPECT_EQ(ContinuePrompt, c.opens ? 1 : c.prompt);
    const AreaMatch shown = PromptOnScreen();
    // A positive count keeps the mismatch checks from passing on an empty area.
    ASSERT_GT(shown.compared, 0);
    if (c.opens) {
      EXPECT_EQ(shown.mismatches, 0);
      EXPECT_EQ(PlayerAlive, 0);
      EXPECT_EQ(PlayerVX, 0.0f);
      EXPECT_EQ(PlayerVY, 0.0f);
    } else {
      EXPECT_EQ(shown.mismatches, shown.compared) << "no prompt drawn";
      EXPECT_EQ(PlayerAlive, 1);
    }
  }
}

TEST_F(ContinuePromptTest, RetiresOnlyTheFirstThirtyNineMainShots) {
  for (int i = 0; i < PlayerShotCount; ++i) {
    // Every shot is active at its own place, so the checks can tell that only main shots 0 to 38
    // go to (-500, 500) and the sub shots stay.
    MainShots[i] = {200 + i, 300 + i, 2, 10, 1};
    SubShots[i] = {200 + i, 300 + i, 3, 10, 1};
  }
  Lives = 0;
  Frame();
  ASSERT_EQ(Paused, 1);
  for (int i = 0; i < PlayerShotCount; ++i) {
    const PlayerShot& m = MainShots[i];
    if (i < 39) {
      EXPECT_EQ(m.active, 0) << "main shot " << i;
      EXPECT_EQ(m.x, -500) << "main shot " << i;
      EXPECT_EQ(m.y, 500) << "main shot " << i;
    } else {
      EXPECT_EQ(m.active, 1) << "main shot " << i;
      EXPECT_EQ(m.x, 200 + i) << "main shot " << i;
    }
    EXPECT_EQ(SubShots[i].active, 1) << "sub shot " << i;
  }
}

// The lives run out on the 40th frame of the sequence: the prompt is in that
// frame's picture, and the paused frames after it present nothing.
TEST_F(ContinuePromptTest, ADeathFromEightLivesPausesOnTheFortiethFrame) {
  Lives = 8;
  HitShip();
  // Frame 39 still pauses nothing; the ring that takes the lives comes on the 40th.
  Frames(39);
  EXPECT_EQ(Paused, 0);
  Frame();
  EXPECT_EQ(Lives, -8);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(PromptOnScreen().mismatches, 0);
  // The count is taken after the prompt's frame; it staying put over 30 frames, with a key held,
  // shows paused frames present nothing.
  const int presents = plat::headless::PresentCount();
  HoldKey('A');
  Frames(30);
  ReleaseKey('A');
  EXPECT_EQ(plat::headless::PresentCount(), presents);
  EXPECT_EQ(Paused, 1) << "only Y and N answer";
  EXPECT_EQ(DebrisFragments[0].waveTimer, 40) << "the sequence waits for the answer";
}

TEST_F(ContinuePromptTest, YContinuesWithFreshLivesBombsAndScoreInTheRespawnPhase) {
  Score = 123456;
  BombStock = 0;
  DieFrom(8);
  ASSERT_EQ(Paused, 1);
  HoldKey('Y');
  Frame();
  ReleaseKey('Y');
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePrompt, 0);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerRespawn, 1);
  EXPECT_EQ(PlayerAlive, 1);
  // The interrupted sequence stays frozen until the respawn phase parks it.
  Frames(248);
  EXPECT_EQ(DebrisFragments[10].waveTimer, 40);
  Frame();
  EXPECT_EQ(PlayerRespawn, 0);
  EXPECT_EQ(DebrisFragments[10].waveTimer, 0);
  EXPECT_EQ(DebrisFragments[10].x, -500.0f);
  EXPECT_EQ(Lives, 111);
}

// 111 lives last six deaths; the seventh leaves -1 and opens the prompt.
TEST_F(ContinuePromptTest, AfterAContinueTheSeventhDeathOpensThePromptAgain) {
  DieFrom(8);
  HoldKey('Y');
  Frame();
  ReleaseKey('Y');
  Frames(249);
  // Each death takes 16 lives and needs 50 sequence frames plus 249 respawn frames; after six
  // deaths 15 are left, so the seventh reaches -1.
  for (int death = 1; death <= 6; ++death) {
    HitShip();
    Frames(50 + 249);
    ASSERT_EQ(Paused, 0) << "death " << death;
    ASSERT_EQ(Lives, 111 - 16 * death);
  }
  HitShip();
  Frames(40);
  EXPECT_EQ(Lives, -1);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(ContinuePrompt, 1);
}

TEST_F(ContinuePromptTest, TheFifthPlayedStageContinuesWithThreeBombs) {
  DieFrom(8);
  LastKey = 'Y';
  // The answer reads LastKey, and its argument becomes the bomb stock on Y: 3 here, where the play
  // path gave 5.
  ContinuePrompt_Answer(3);
  EXPECT_EQ(BombStock, 3);
  EXPECT_EQ(Lives, 111);
}

TEST_F(ContinuePromptTest, NDeclinesAndTheSequenceGoesOnIntoTheRespawnPhase) {
  DieFrom(8);
  HoldKey('N');
  Frame();
  ReleaseKey('N');
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinueDeclined, 1);
  EXPECT_EQ(ContinuePrompt, 1);
  // Lives stay -8 and the prompt flag stays 1, so the next frames end the game instead of
  // reopening the prompt.
  EXPECT_EQ(Lives, -8);
  Frames(10);
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(Paused, 0) << "the prompt does not open again";
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(PlayerRespawn, 1);
  EXPECT_EQ(Lives, -8);
}

TEST_F(ContinuePromptTest, AnAnswerWithoutAPromptDoesNothing) {
  // The pause key's pause: paused, but no prompt up.
  Paused = 1;
  // With no prompt flag set, neither Y nor N changes the pause, the lives or the decline flag.
  Lives = 3;
  LastKey = 'Y';
  ContinuePrompt_Answer(ContinueBombStock);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(Lives, 3);
  LastKey = 'N';
  ContinuePrompt_Answer(ContinueBombStock);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(ContinueDeclined, 0);
}

}  // namespace

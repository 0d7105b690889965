// The end of a game after a declined continue: the game over, the caption,
// and the return to the title after nine seconds of wall-clock time.
#include <gtest/gtest.h>

#include "engine/qz_sound.h"
#include "platform/headless.h"
#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

class EndOfPlay : public PlayFixture {
 protected:
  // The state right after N at the prompt.
  static void Decline() {
    Lives = -8;
    ContinuePrompt = 1;
    ContinueDeclined = 1;
  }
  // What the resets leave for the next game.
  static void NextGame() {
    GameOver = ContinueDeclined = ContinuePrompt = Paused = 0;
    GameOverCountdown = GameOverCountdownStart;
    Lives = 999;
    SceneNumber = PreviousScene = 2;
  }
  static int64_t NowMs() { return plat::headless::NowMicros() / 1000; }

  // Runs frames of `ms` until the scene changes; returns the milliseconds
  // from `since` to the frame that changed it.
  int64_t FramesUntilTitle(int ms, int64_t since) {
    for (int i = 0; i < 5000 && !HasFatalFailure(); ++i) {
      Frame(ms);
      if (SceneNumber != 2) return NowMs() - since;
    }
    return -1;
  }
};

TEST_F(EndOfPlay, ADeclinedGameIsOverAtOnceAndStopsTheMusic) {
  qzSound::PlayMidi("MIDI/ZVMG1.MID", 1);
  ASSERT_EQ(MidiOpen, 1);
  Decline();
  Frame();
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(WaitTimers[GameOverWait], static_cast<uint32_t>(NowMs() + 9000));
}

// The pause is measured on the wait timer, so it is nine seconds at any
// frame rate: the title comes with the first frame at or after the deadline.
TEST_F(EndOfPlay, TheTitleComesNineSecondsLaterWithoutATransition) {
  for (int ms : {17, 20, 50, 125}) {
    SCOPED_TRACE(::testing::Message() << ms << " ms frames");
    NextGame();
    Decline();
    Frame(ms);
    ASSERT_EQ(GameOver, 1);
    const int64_t over = NowMs();
    const int64_t waited = FramesUntilTitle(ms, over);
    EXPECT_GE(waited, 9000);
    EXPECT_LT(waited, 9000 + ms);
    EXPECT_EQ(SceneNumber, 1);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(ScreenTransition.direction, 0);
  }
}

// The timer stays over after the first game over; only GameOver decides, so
// the next game runs on, and its own game over waits nine seconds again.
TEST_F(EndOfPlay, ALaterGameIsNotCutShortAndItsGameOverWaitsAgain) {
  Decline();
  Frame();
  ASSERT_GT(FramesUntilTitle(20, NowMs()), 0);
  NextGame();
  Frames(600);
  EXPECT_EQ(SceneNumber, 2);
  Decline();
  Frame();
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(GameOverCountdown, GameOverCountdownStart - 1) << "the over timer first counts down once";
  const int64_t waited = FramesUntilTitle(20, NowMs());
  EXPECT_GE(waited, 9000);
  EXPECT_LT(waited, 9020);
}

// A decline with lives left (no path of the game leads here) ends the game
// once the countdown runs out, one expired second at a time.
TEST_F(EndOfPlay, TheCountdownEndsADeclineWithLivesLeft) {
  qzSystem::SetWait(GameOverWait, 0);
  ContinueDeclined = 1;
  Lives = 5;
  GameOverCountdown = 3;
  Frame();
  EXPECT_EQ(GameOverCountdown, 2);
  Frames(49);
  EXPECT_EQ(GameOverCountdown, 2) << "the next step waits a second";
  Frame();
  EXPECT_EQ(GameOverCountdown, 1);
  EXPECT_EQ(GameOver, 0);
  Frames(50);
  EXPECT_EQ(GameOverCountdown, 0);
  EXPECT_EQ(GameOver, 1);
  const int64_t waited = FramesUntilTitle(20, NowMs());
  EXPECT_GE(waited, 3000);
  EXPECT_LT(waited, 3020);
}

TEST_F(EndOfPlay, ThirtySecondsOfGameOverClockSendToTheTitleAtOnce) {
  GameOverClock = 29.99f;
  Decline();
  Frame();
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(GameOverClock, 0.0f);
}

TEST_F(EndOfPlay, TheCaptionOpensFromTheMiddleLineAndGrowsThirtyPixelsASecond) {
  GameOver = 1;
  struct Case {
    float height;
    int top, bottom;
  } cases[] = {{0.0f, 240, 240}, {100.7f, 190, 290}, {271.0f, 104, 375}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "height " << c.height);
    qzDraw::Clear();
    CaptionHeight = c.height;
    FrameDelta = 0.5f;
    GameOver_DrawCaption();
    EXPECT_FLOAT_EQ(CaptionHeight, c.height + 15.0f);
    const PixelGrid screen = SnapshotBackBuffer();
    const int lit = LitPixels(screen, 0, 0, screen.width, screen.height);
    EXPECT_EQ(LitPixels(screen, 180, c.top, 470, c.bottom), lit) << "all of it in the strip";
    if (c.bottom > c.top) {
      EXPECT_GT(lit, 0);
    }
  }
  GameOver = 0;
  qzDraw::Clear();
  CaptionHeight = 100.0f;
  GameOver_DrawCaption();
  const PixelGrid screen = SnapshotBackBuffer();
  EXPECT_EQ(LitPixels(screen, 0, 0, screen.width, screen.height), 0) << "no caption while playing";
  EXPECT_EQ(CaptionHeight, 100.0f);
}

// Each game over starts its caption from the middle line, however far an
// earlier one grew.
TEST_F(EndOfPlay, EveryGameOverStartsItsCaptionAfresh) {
  CaptionHeight = 270.0f;
  Decline();
  Frame();
  EXPECT_EQ(CaptionHeight, 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(CaptionHeight, 30.0f * 0.02f);
}

}  // namespace

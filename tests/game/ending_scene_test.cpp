// The ending: what each stretch of its clock shows, its music, and the two
// ways back to the title with the resets each runs.
#include <gtest/gtest.h>

#include <string>

#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/ship_picture.h"
#include "game/sprite_assets.h"
#include "game/stage_clock.h"
#include "platform/headless_audio.h"
#include "platform/virtual_keys.h"
#include "player/player_state.h"
#include "player/star_field.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace hl = plat::headless;

namespace {

class Ending : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Prepare();
  }

  // A fresh game in the ending's frame, the ship at a known place.
  static void Prepare() {
    Options_SetDefaults();
    Game_ResetForNewGame();
    ShipPicture_LoadIfMissing();
    SceneNumber = 10;
    PreviousScene = 10;
    SceneFirstFrame = 0;
    LastKey = 0;
    // No streaks over the areas the checks read.
    for (StarSpeck& s : Starfield) s = {.kind = 0, .x = -500.0f, .y = 0.0f, .vx = 0.0f, .vy = 0.0f};
    PlayerX = static_cast<float>(FieldX(300));
    PlayerY = 420.0f;
  }

  // One frame of the ending with the clock at `start` and this frame's time.
  static void Frame(float start, float delta) {
    StageClock = start;
    FrameDelta = delta;
    Sc10Ending_Frame();
  }

  static AreaMatch PictureShown() {
    return MatchArea(SnapshotPresented(), ScreenLayout.endingPictureX, ScreenLayout.endingPictureY,
                     SpriteAssets::MYGOODN, 0, 0, 300, 100, ClipRect);
  }
  static int TextPixels() {
    return LitPixels(SnapshotPresented(), ScreenLayout.endingTextX, 215, ScreenLayout.endingTextX + 100, 280);
  }
  static AreaMatch ShipShown() {
    return MatchArea(SnapshotPresented(), static_cast<int>(PlayerX), static_cast<int>(PlayerY), ShipSprite,
                     60 * PlayerTiltLevel, 0, 60 * PlayerTiltLevel + 60, 70, ClipRect);
  }
  static int StatusLinePixels() { return LitPixels(SnapshotPresented(), ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, 16); }
};

// 18 clock units a second; the windows are closed at both ends.
TEST_F(Ending, ClockWindowsShowPictureThenTextThenOnlyTheShip) {
  struct Case {
    float start, delta;  // the clock after the frame is start + 18 * delta
    bool picture, text, ship, leaves;
  } cases[] = {
      {0.0f, 0.0f, true, false, true, false},        {291.0f, 0.5f, true, false, true, false},
      {296.0f, 0.25f, false, false, true, false},    {292.0f, 0.5f, false, true, true, false},
      {591.0f, 0.5f, false, true, true, false},      {596.0f, 0.25f, false, false, true, false},
      {1391.0f, 0.5f, false, false, true, false},    {1391.5f, 0.5f, false, false, false, true},
  };
  for (const Case& c : cases) {
    const float clock = c.start + 18.0f * c.delta;
    SCOPED_TRACE("clock " + std::to_string(clock));
    Prepare();
    Score = 4321;
    Lives = 7;
    Frame(c.start, c.delta);
    if (!c.leaves) {
      EXPECT_FLOAT_EQ(StageClock, clock);
    }
    const AreaMatch picture = PictureShown();
    ASSERT_GT(picture.compared, 0);
    EXPECT_EQ(picture.mismatches == 0, c.picture) << picture.mismatches << " of " << picture.compared;
    if (!c.picture) {
      EXPECT_EQ(picture.mismatches, picture.compared);
    }
    EXPECT_EQ(TextPixels() > 0, c.text);
    const AreaMatch ship = ShipShown();
    ASSERT_GT(ship.compared, 0);
    EXPECT_EQ(ship.mismatches == 0, c.ship) << ship.mismatches << " of " << ship.compared << " at " << PlayerX << "," << PlayerY << " tilt " << PlayerTilt;
    EXPECT_GT(StatusLinePixels(), 0) << "the status line stays throughout";
    EXPECT_EQ(SceneNumber, c.leaves ? 1 : 10);
    EXPECT_EQ(Score, 4321) << "the time-out keeps the score";
    EXPECT_EQ(Lives, 7);
  }
}

// Space, also in the frame in which the clock runs out, is one change to
// the title with the new-game reset done; the time-out alone keeps the game.
TEST_F(Ending, SpaceAndTheTimeOutLeaveForTheTitleOnce) {
  struct Case {
    const char* name;
    float start;
    int key;
    bool newGame;
  } cases[] = {
      {"Space", 500.0f, VkSpace, true},
      {"time-out", 1391.5f, 0, false},
      {"Space in the time-out frame", 1391.5f, VkSpace, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare();
    Score = 4321;
    Lives = 7;
    Paused = 1;
    ScreenTransition = {};
    SceneFrameCount = 40;
    LastKey = c.key;
    Frame(c.start, 0.5f);
    EXPECT_EQ(SceneNumber, 1);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(ScreenTransition.type, ShakenLineDissolve);
    EXPECT_EQ(ScreenTransition.steps, 60);
    EXPECT_EQ(ScreenTransition.level, 60) << "the dissolve starts once";
    EXPECT_EQ(ScreenTransition.direction, -1);
    EXPECT_EQ(StageClock, 0.0f) << "the per-stage resets ran";
    EXPECT_EQ(SceneFrameCount, 0);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(LastKey, c.key) << "the key stays recorded";
    EXPECT_EQ(Score, c.newGame ? 0 : 4321);
    EXPECT_EQ(Lives, c.newGame ? 999 : 7);
    EXPECT_EQ(hl::MidiSongPath(), "") << "the music stopped";
  }
}

// Through the main loop: the first frame starts the clock from 0 and the
// music; S pauses nothing here.
TEST_F(Ending, FirstFramePlaysItsMusicAndPauseIsIgnored) {
  StageClock = 900.0f;
  PreviousScene = 0;
  SceneFrameCount = 0;
  RunFrames(1);
  EXPECT_NE(hl::MidiSongPath().find("ZVMG6.MID"), std::string::npos) << hl::MidiSongPath();
  EXPECT_GT(StageClock, 0.0f);
  EXPECT_LT(StageClock, 18.0f) << "started again from 0";
  EXPECT_EQ(SceneFrameCount, 1);
  PressKey('S');
  const float before = StageClock;
  RunFrames(5);
  EXPECT_GT(StageClock, before) << "the ending runs on while paused";
  EXPECT_EQ(SceneNumber, 10);
}

}  // namespace

// A started game in the state of a new game's first stage, with a stage
// frame cut down to the ship, the status line and the end of play, called in
// the order every stage frame calls them.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "engine/qz_system.h"
#include "game/end_of_play.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "game/status_line.h"
#include "platform/headless.h"
#include "player/continue_prompt.h"
#include "player/player_state.h"
#include "player/ship_death.h"
#include "player/ship_debris.h"
#include "player/shot_tables.h"
#include "support/game_fixture.h"

class PlayFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ShipSprite = qzDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    ASSERT_NE(ShipSprite, 0);
    Game_ResetForNewGame();
    KeyboardMode = 1;
    MouseMode = 0;
    NoDeath = 0;
    ModeFlagA = 1;
    ModeFlagB = 0;
    // The game-over caption's clock and height belong to the end of play,
    // which no reset touches.
    GameOverClock = 0.0f;
    CaptionHeight = 0.0f;
    SceneNumber = PreviousScene = 2;
    LastKey = 0;
  }

  // The calls of one stage frame that belong to the ship, the status line
  // and the end of play; a paused frame only answers the continue prompt.
  static void StageFrame() {
    if (Paused != 0) {
      ContinuePrompt_Answer(ContinueBombStock);
      return;
    }
    qzDraw::Clear();
    Player_DrawAndDeath();
    Hud_DrawScore();
    GameOver_DrawCaption();
    ContinuePrompt_Check();
    qzDraw::SetWaitVBlank(1);
    qzDraw::Present();
    Play_GameOverStep();
  }

  // `ms` milliseconds pass, the frame gate measures FrameDelta, the frame
  // runs.
  void Frame(int ms = 20) {
    plat::headless::AdvanceMs(ms);
    ASSERT_EQ(qzSystem::WaitFrame(), 1) << "the frame gate let no frame through";
    StageFrame();
  }
  void Frames(int n, int ms = 20) {
    for (int i = 0; i < n && !HasFatalFailure(); ++i) Frame(ms);
  }

  // The key as the window procedure records it, held down.
  static void HoldKey(int vk) { Game_WindowProc({plat::Msg::KeyDown, static_cast<uint32_t>(vk), 0}); }
  static void ReleaseKey(int vk) { Game_WindowProc({plat::Msg::KeyUp, static_cast<uint32_t>(vk), 0}); }

  // A bullet reaches the ship.
  static void HitShip() { PlayerAlive = 0; }
};

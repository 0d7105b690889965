// A stage's frame driven on the virtual clock with the main and sub fire
// held.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/background_layers.h"
#include "game/end_of_play.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/sprite_assets.h"
#include "game/stage_clock.h"
#include "game/status_line.h"
#include "platform/headless.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "player/continue_prompt.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "player/ship_death.h"
#include "player/shot_draw.h"
#include "player/shot_tables.h"
#include "stages/common/stage_list.h"
#include "stages/scene2/sc2_stage.h"
#include "support/game_fixture.h"

// A new game at Difficulty 1 with ship type 1 and side shots, the ship
// firing both weapons (Z and Ctrl held) while it steers left.
class StageFrameTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    BeforeStart();
    Start();
    // The difficulty screen loads the ship picture.
    ShipSprite = qzDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    Game_ResetForNewGame();
    Options_SetDefaults();
    Difficulty = 1;
    ShipType = 1;
    SideShots = 1;
    SceneNumber = 2;
    // Keys read as down once the main loop has taken their messages.
    for (int key : {int{'Z'}, VkControl, VkLeft})
      plat::PostMessage({plat::Msg::KeyDown, static_cast<uint32_t>(key), 0});
    plat::Message m;
    while (plat::PeekMessage(m)) Game_WindowProc(m);
  }

  virtual void BeforeStart() {}

  // One frame of 17 ms on the virtual clock, of the stage of SceneNumber.
  static void RunStageFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
      plat::headless::AdvanceMs(17);
      ASSERT_EQ(qzSystem::WaitFrame(), 1);
      // Any scene that is not a stage (after a hand-over) plays the first.
      const StageDef* stage = Stage_OfScene(SceneNumber);
      Stage_RunFrame(stage ? *stage : Sc2Stage);
    }
  }
};

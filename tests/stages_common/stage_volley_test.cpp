// The special volley turns both fires off and only its own end turns them
// back on, so every stage frame, those of the stages no scene leads to
// included, must run it to its end; a stage that skipped it would leave the
// ship unable to fire for the rest of that stage.
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "player/player_state.h"
#include "support/game_fixture.h"

using StageVolley = StartedGameFixture;

TEST_F(StageVolley, EveryStageRunsTheVolleyToItsEndAndFireComesBack) {
  struct Case {
    int scene;
    void (*frame)();
  } cases[] = {{2, Sc2Stage_Frame}, {3, Sc3Stage_Frame}, {4, Sc4Stage_Frame}, {5, Sc5Stage_Frame},
               {6, Sc6Stage_Frame}, {7, Sc7Stage_Frame}, {8, Sc8Stage_Frame}, {9, Sc9Stage_Frame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Game_ResetForNewGame();
    SceneNumber = c.scene;
    NoDeath = 1;
    FrameDelta = 0;
    StageClock = 10;  // no boss yet
    VolleyActive = 1;
    VolleyCounter = 0;
    MainFireEnabled = SubFireEnabled = 0;
    for (int f = 0; f < 146; ++f) c.frame();
    EXPECT_EQ(VolleyActive, 1) << "the volley lasts 147 frames";
    EXPECT_EQ(MainFireEnabled, 0);
    c.frame();
    EXPECT_EQ(VolleyActive, 0);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
  }
}

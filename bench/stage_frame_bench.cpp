// The first stage's frame during the boss fight, on the headless backend:
// the time of one Sc2Stage_Frame against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/program.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "stages/common/boss_list.h"

static void BM_Sc2StageFrameBossFight(benchmark::State& state) {
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(ZV_BIN_DIR "/");
  qzSystem::InitGlobals();
  AppActive = 1;
  Game_LoadAssets();
  Game_ResetForNewGame();
  SceneNumber = PreviousScene = 2;
  NoDeath = 1;
  // Fire held down, the boss on screen and attacking.
  plat::Message fire{plat::Msg::KeyDown, 'Z', 0};
  plat::PostMessage(fire);
  plat::Message m;
  while (plat::PeekMessage(m)) {
  }
  StageClock = 2000;
  Boss_OfScene(2)->state->hp = 900;
  Boss_OfScene(2)->state->pathTimer = 140;
  Boss_OfScene(2)->state->x = 180;
  Boss_OfScene(2)->state->y = 0;
  FrameDelta = 1.0f / 60;
  for (auto _ : state) {
    plat::headless::AdvanceMicros(16667);
    Sc2Stage_Frame();
    if (Boss_OfScene(2)->state->hp <= 0) Boss_OfScene(2)->state->hp = 900;
    StageClock = 2000;
  }
}
BENCHMARK(BM_Sc2StageFrameBossFight)->Unit(benchmark::kMicrosecond);

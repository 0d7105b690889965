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
#include "stages/stage1/sc2_boss_sets.h"

namespace {

// A game at F2 with fire held, the boss on screen and attacking.
void StartBossFight() {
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
}

}  // namespace

static void BM_Sc2StageFrameBossFight(benchmark::State& state) {
  StartBossFight();
  for (auto _ : state) {
    plat::headless::AdvanceMicros(16667);
    Sc2Stage_Frame();
    if (Boss_OfScene(2)->state->hp <= 0) Boss_OfScene(2)->state->hp = 900;
    StageClock = 2000;
  }
}
BENCHMARK(BM_Sc2StageFrameBossFight)->Unit(benchmark::kMicrosecond);

// The same fight with every set of the boss in play: the attack counter
// walks the whole cycle in steps of 7, so every window opens in turn, the
// mode flag opens the windows play never opens, and the sets no window
// calls are launched by hand.
static void BM_Sc2StageFrameEveryBossSet(benchmark::State& state) {
  StartBossFight();
  Difficulty = 3;
  ModeFlagB = 1;
  constexpr void (*kUnscheduled[])() = {Sc2Vall20A_Spawn,   Sc2Val12A_Spawn,    Sc2Val12B_Spawn,
                                        Sc2Val12C_Spawn,    Sc2Val20241G_Spawn, Sc2Val20241H_Spawn,
                                        Sc2Val20241I_Spawn, Sc2Val20241J_Spawn, Sc2Val20241K_Spawn,
                                        Sc2Val20241L_Spawn};
  BossState& boss = *Boss_OfScene(2)->state;
  int frame = 0;
  for (auto _ : state) {
    boss.attackCounter = frame * 7 % 4300;
    for (auto spawn : kUnscheduled) spawn();
    plat::headless::AdvanceMicros(16667);
    Sc2Stage_Frame();
    if (boss.hp <= 0) boss.hp = 900;
    StageClock = 2000;
    ++frame;
  }
  ModeFlagB = 0;
}
BENCHMARK(BM_Sc2StageFrameEveryBossSet)->Unit(benchmark::kMicrosecond);

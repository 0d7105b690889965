// The stage frames during their boss fights, on the headless backend: the
// time of one stage frame against the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include "enemies/families/families.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/program.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "player/bomb.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/player_state.h"
#include "stages/common/boss_list.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_lines.h"

namespace {

// The boss fight of a scene's stage with fire held: the boss on screen at
// (x, 0) in its fight, at `difficulty`.
struct BossFight {
  int scene = 2;
  int difficulty = 1;
  float pathTimer = 140, x = 180;
};

void StartBossFight(BossFight fight = {}) {
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(ZV_BIN_DIR "/");
  qzSystem::InitGlobals();
  AppActive = 1;
  Game_LoadAssets();
  Game_ResetForNewGame();
  SceneNumber = PreviousScene = fight.scene;
  Difficulty = fight.difficulty;
  NoDeath = 1;
  // Fire held down, the boss on screen and attacking.
  plat::Message fire{plat::Msg::KeyDown, 'Z', 0};
  plat::PostMessage(fire);
  plat::Message m;
  while (plat::PeekMessage(m)) {
  }
  StageClock = 2000;
  BossState& boss = *Boss_OfScene(fight.scene)->state;
  boss.hp = 900;
  boss.pathTimer = fight.pathTimer;
  boss.x = fight.x;
  boss.y = 0;
  FrameDelta = 1.0f / 60;
}

// One frame of a scene's boss fight: a boss that falls gets its hp back, and
// the clock stays in the fight.
void BossFightFrame(void (*frame)() = Sc2Stage_Frame, int scene = 2) {
  plat::headless::AdvanceMicros(16667);
  frame();
  BossState& boss = *Boss_OfScene(scene)->state;
  if (boss.hp <= 0) boss.hp = 900;
  StageClock = 2000;
}

// Every laser of every group in flight at a locked mark, and every missile
// of every stream in flight at its mark.
void ArmEveryLaserAndMissile() {
  auto arm = [](LockOnShot* lasers, LockOnTarget* marks, int count) {
    for (int i = 0; i < count; ++i) {
      marks[i] = {200 + 30 * i, 100, 1, 0};
      if (lasers[i].active == 0) lasers[i] = {300, 400, 1, 0, 0, 0, 0, 0, 600, 300};
    }
  };
#define ARM_FAMILY(name, slots) arm(name##LockOnShots, name##LockOnTargets, slots);
  ZV_LOCK_LASER_GROUPS(ARM_FAMILY)
#undef ARM_FAMILY
  for (const BossDef* boss : BossList) {
    arm(BossLasers_Group(*boss, 0), boss->locks.left, boss->locks.count);
    arm(BossLasers_Group(*boss, 1), boss->locks.right, boss->locks.count);
  }
#define ARM_SWARM(name)                                             \
  for (int t = 0; t < MissileStreams; ++t) {                        \
    name##LockOnTargets[t] = {250, 100, 1, 0};                      \
    for (HomingMissile& m : name##Missiles[t])                      \
      if (m.active == 0) m = {300, 400, 1, 0, 0, -1.5f, 50};        \
  }
  ZV_MISSILE_SWARMS(ARM_SWARM)
#undef ARM_SWARM
}

}  // namespace

static void BM_Sc2StageFrameBossFight(benchmark::State& state) {
  StartBossFight();
  for (auto _ : state) BossFightFrame();
}
BENCHMARK(BM_Sc2StageFrameBossFight)->Unit(benchmark::kMicrosecond);

// The same with a bomb always running.
static void BM_Sc2StageFrameBossFightBomb(benchmark::State& state) {
  StartBossFight();
  BombStock = 99;
  for (auto _ : state) {
    Bomb_Start();
    BossFightFrame();
  }
}
BENCHMARK(BM_Sc2StageFrameBossFightBomb)->Unit(benchmark::kMicrosecond);

// The same in a replay with every laser and missile table in flight: a
// bomb would retire them all, so none runs here.
static void BM_Sc2StageFrameBossFightLasersAndMissiles(benchmark::State& state) {
  StartBossFight();
  ReplayMode = 1;
  for (auto _ : state) {
    ArmEveryLaserAndMissile();
    BossFightFrame();
  }
}
BENCHMARK(BM_Sc2StageFrameBossFightLasersAndMissiles)->Unit(benchmark::kMicrosecond);

// The same fight with every set the schedule launches in play: the attack
// counter walks the whole cycle in steps of 7, so every window opens in
// turn, and the Difficulty and the mode flag open the conditional windows.
static void BM_Sc2StageFrameEveryBossSet(benchmark::State& state) {
  StartBossFight();
  Difficulty = 3;
  ModeFlagB = 1;
  BossState& boss = *Boss_OfScene(2)->state;
  int frame = 0;
  for (auto _ : state) {
    boss.attackCounter = frame * 7 % 4300;
    BossFightFrame();
    ++frame;
  }
  ModeFlagB = 0;
}
BENCHMARK(BM_Sc2StageFrameEveryBossSet)->Unit(benchmark::kMicrosecond);

namespace {

// A boss that never falls, with the clock kept in the fight, so that the
// attack counter walks the whole cycle.
void RunUnendingBossFight(benchmark::State& state, void (*frame)(), int scene) {
  for (auto _ : state) BossFightFrame(frame, scene);
}

}  // namespace

// The second boss at Difficulty 3, its longest cycle with the arms.
static void BM_Sc3StageFrameBossFightD3(benchmark::State& state) {
  StartBossFight({.scene = 3, .difficulty = 3, .pathTimer = 150, .x = 150});
  RunUnendingBossFight(state, Sc3Stage_Frame, 3);
}
BENCHMARK(BM_Sc3StageFrameBossFightD3)->Unit(benchmark::kMicrosecond)->Iterations(3710);

// The third stage's boss fight, the heaviest so far, with every set of the
// boss in play, as the first boss's case does: the attack counter walks the
// whole cycle in steps of 7, so every window opens in turn, the mode flags
// open the window and the split drops play never opens, and the sets no
// window calls are launched by hand on every frame.
static void BM_Sc5StageFrameEveryBossSet(benchmark::State& state) {
  StartBossFight({.scene = 5, .difficulty = 3});
  ModeFlagA = 2;
  ModeFlagB = 1;
  BossState& boss = *Boss_OfScene(5)->state;
  constexpr void (*kUnscheduled[])() = {
      Sc5Vall3011A_Spawn, Sc5Vall3011B_Spawn, Sc5Vall3011J_Spawn, Sc5Vall3011K_Spawn, Sc5Vall3011L_Spawn,
      Sc5Vall3011M_Spawn, Sc5Vall3011N_Spawn, Sc5Vall3011V_Spawn, Sc5Vall3011W_Spawn, Sc5Vall3011X_Spawn,
      Sc5Val20241A_Spawn, Sc5Val20241B_Spawn, Sc5Val20241E_Spawn, Sc5Val20241F_Spawn};
  const float splitDropHp[] = {760, 475, 75};
  int frame = 0;
  for (auto _ : state) {
    boss.pathTimer = 140;
    boss.x = 180;
    boss.y = 0;
    boss.hp = splitDropHp[frame / 10 % 3];
    boss.attackCounter = frame * 7 % 4900;
    for (auto spawn : kUnscheduled) spawn();
    plat::headless::AdvanceMicros(16667);
    Sc5Stage_Frame();
    StageClock = 2000;
    ++frame;
  }
  ModeFlagA = 1;
  ModeFlagB = 0;
}
BENCHMARK(BM_Sc5StageFrameEveryBossSet)->Unit(benchmark::kMicrosecond);

// The final boss at Difficulty 3, through its cycle of 4390 frames, with
// its rings of 300 and its arm pieces.
static void BM_Sc8StageFrameBossFightD3(benchmark::State& state) {
  StartBossFight({.scene = 8, .difficulty = 3, .pathTimer = 150, .x = 170});
  RunUnendingBossFight(state, Sc8Stage_Frame, 8);
}
BENCHMARK(BM_Sc8StageFrameBossFightD3)->Unit(benchmark::kMicrosecond)->Iterations(4390);

// The boss of scene 7 through its cycle of 1610 frames, its bolts drawn as
// strokes.
static void BM_Sc7StageFrameBossFight(benchmark::State& state) {
  StartBossFight({.scene = 7, .difficulty = 3, .pathTimer = 150, .x = 170});
  RunUnendingBossFight(state, Sc7Stage_Frame, 7);
}
BENCHMARK(BM_Sc7StageFrameBossFight)->Unit(benchmark::kMicrosecond)->Iterations(1610);

// The boss of scene 9 through its cycle of 1220 frames: its V rows, its
// split drops and the fifth boss's ring of 300 that it launches.
static void BM_Sc9StageFrameBossFight(benchmark::State& state) {
  StartBossFight({.scene = 9, .difficulty = 3, .pathTimer = 150, .x = 160});
  RunUnendingBossFight(state, Sc9Stage_Frame, 9);
}
BENCHMARK(BM_Sc9StageFrameBossFight)->Unit(benchmark::kMicrosecond)->Iterations(1220);

// The scene-4 boss's fight through its cycle of 1100, with the mode flag
// that opens its split drops, which play never opens.
static void BM_Sc4StageFrameBossFight(benchmark::State& state) {
  StartBossFight({.scene = 4, .difficulty = 3, .pathTimer = 150, .x = 180});
  ModeFlagA = 2;
  BossState& boss = *Boss_OfScene(4)->state;
  for (auto _ : state) {
    boss.pathTimer = 150;
    if (boss.hp < 100 || boss.hp >= 590) boss.hp = 500;
    plat::headless::AdvanceMicros(16667);
    Sc4Stage_Frame();
    StageClock = 2000;
  }
}
BENCHMARK(BM_Sc4StageFrameBossFight)->Unit(benchmark::kMicrosecond)->Iterations(1100);

// The fourth stage's boss fight: the attack counter walks its cycle of 1770
// in steps of 7, so every window opens in turn; every other pass runs at
// Difficulty 1, whose split drops and extra V rows only it fires, the
// others at Difficulty 3, whose beams strike.
static void BM_Sc6StageFrameBossFight(benchmark::State& state) {
  StartBossFight({.scene = 6, .difficulty = 3, .pathTimer = 150, .x = 210});
  BossState& boss = *Boss_OfScene(6)->state;
  int frame = 0;
  for (auto _ : state) {
    Difficulty = frame / 253 % 2 == 0 ? 1 : 3;
    boss.pathTimer = 150;
    boss.hp = 500;
    boss.attackCounter = frame * 7 % 1770;
    plat::headless::AdvanceMicros(16667);
    Sc6Stage_Frame();
    StageClock = 2000;
    ++frame;
  }
}
BENCHMARK(BM_Sc6StageFrameBossFight)->Unit(benchmark::kMicrosecond);

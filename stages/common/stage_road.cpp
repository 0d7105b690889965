/*
 * Drives one frame of any stage from its StageDef. First-frame setup runs, then a paused frame
 * stops early. Otherwise the frame draws the background, bomb, boss, shots, enemies, bullet sets,
 * ship and status, presents, and then moves the ship, bombs, shots and lock-ons. The helpers each
 * cover a step that stages set differently through StageDef fields.
 */
#include "stages/common/stage_road.h"

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/background_layers.h"
#include "game/end_of_play.h"
#include "game/game_state.h"
#include "game/stage_clock.h"
#include "game/status_line.h"
#include "player/bomb.h"
#include "player/continue_prompt.h"
#include "player/player_fire.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "player/power_item.h"
#include "player/ship_death.h"
#include "player/shot_draw.h"
#include "player/shot_update.h"
#include "player/volley_fire.h"
#include "stages/common/step_list.h"

namespace {

// While the continue prompt is up only Y and N count; the pause key's pause
// does nothing at all.
void PausedFrame(const StageDef& stage) {
  if (ContinuePrompt == 1 && Paused == 1) ContinuePrompt_Answer(stage.continueBombs);
}

// The attack counter advances only while the boss is alive and below attackThreshold. With a cycle
// of 4300, the windows see 1 to 4300, and then the counter returns to 0.
void BossPhase(const StageDef& stage) {
  if (!(StageClock > stage.bossWindowLow && StageClock < stage.bossWindowHigh)) return;
  BossState& boss = *stage.boss->state;
  Boss_Move(*stage.boss);
  Boss_Draw(*stage.boss);
  if (boss.hp > 0 && boss.hp < stage.attackThreshold) {
    boss.attackCounter += 1;
    if (stage.attackWindows) stage.attackWindows(boss.attackCounter);
    if (boss.attackCounter >= AttackCycle_Now(stage.attackCycle)) boss.attackCounter = 0;
  }
  // Once StageClock reaches timeOut inside the window, every frame forces hp to 0 and calls
  // Boss_Defeat.
  if (StageClock >= stage.timeOut) {
    boss.hp = 0;
    Boss_Defeat(*stage.boss);
  }
}

// This sits after the pause return, so SceneFrameCount steps only on unpaused frames.
void Music(const StageDef& stage) {
  if (stage.musicStart != MusicStart::AtFrameCountOne) return;
  SceneFrameCount_Step(stage.music);
}

// The order flag swaps only the draw and the fall; the power-item windows run after both either
// way.
void PowerItemStep(const StageDef& stage) {
  if (stage.order == StageStepOrder::PowerItemFallsFirst) {
    PowerItem_Fall();
    PowerItem_DrawOrApply();
  } else {
    PowerItem_DrawOrApply();
    PowerItem_Fall();
  }
  Steps_Run(stage.powerItemWindows);
}

// Under WhileBombActiveAndMainFireOff, an active bomb fires only while MainFireEnabled is 0.
bool BombFires(const StageDef& stage) {
  if (BombActive != 1) return false;
  return stage.bombFire == BombFire::WhileBombActive || MainFireEnabled == 0;
}

}  // namespace

// Clamps Difficulty into 0 to 3, so -1 reads column 0 and 5 reads column 3.
int AttackCycle_Now(const AttackCycle& cycle) {
  const int d = Difficulty < 0 ? 0 : Difficulty >= DifficultyCount ? DifficultyCount - 1 : Difficulty;
  return cycle.byDifficulty[d];
}

void Stage_RunFrame(const StageDef& stage) {
  // This runs before the pause check, so it happens even on a paused first frame.
  if (SceneFirstFrame != 0) {
    if (stage.musicStart == MusicStart::OnFirstFrame && stage.music) qzSound::PlayMidi(stage.music, 1);
    if (stage.clearsPauseOnFirstFrame) {
      Paused = 0;
      ContinuePrompt = 0;
      ContinueDeclined = 0;
    }
  }
  if (Paused != 0) {
    PausedFrame(stage);
    return;
  }
  Music(stage);
  qzDraw::Clear();
  StageClock += FrameDelta * stage.clockRate;
  Steps_Run(stage.background);
  Bomb_Draw();
  BossPhase(stage);
  PlayerShots_Draw();
  // The order is read once, so the boss sets run exactly once: either before the families or after
  // the ship.
  const bool bossSetsFirst = stage.order == StageStepOrder::BossSetsBeforeFamilies;
  if (bossSetsFirst) Steps_Run(stage.bossSets);
  Steps_Run(stage.families);
  Steps_Run(stage.timeLine);
  PowerItemStep(stage);
  Player_DrawAndDeath();
  if (!bossSetsFirst) Steps_Run(stage.bossSets);
  Steps_Run(stage.familySets);
  Hud_DrawScore();
  GameOver_DrawCaption();
  ContinuePrompt_Check();
  if (stage.drawsSidePanels) SidePanels_Draw();
  qzDraw::SetWaitVBlank(1);
  qzDraw::Present();
  // Everything from here on moves state that the next frame draws.
  Player_Move();
  if (BombFires(stage)) Bomb_Fire();
  Bomb_Update();
  if (VolleyActive == 1) Player_FireVolley();
  PlayerShot_UpdateAndHit();
  Steps_Run(stage.movers);
  if (ReplayMode == 1) Steps_Run(stage.replayStep);
  Play_GameOverStep();
}

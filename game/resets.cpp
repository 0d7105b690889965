#include "game/resets.h"

#include "enemies/bullets/family_bullets.h"
#include "enemies/families/families.h"
#include "engine/qz_random.h"
#include "game/background_layers.h"
#include "game/boss_parade.h"
#include "game/end_of_play.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "platform/clock.h"
#include "player/bomb.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/player_fire.h"
#include "player/player_state.h"
#include "player/ship_debris.h"
#include "player/ship_launch.h"
#include "player/shot_tables.h"
#include "player/shot_volley_table.h"
#include "player/power_item.h"
#include "player/star_field.h"
#include "stages/common/boss_list.h"

void Game_ResetNew() {
  BgLayers_LayOut();

  ReplayMode = 0;
  Difficulty = 0;
  // The next recording overwrites the buffer from its first record.
  ReplayIndex = 0;

  Score = 0;
  BombStock = 5;
  Lives = 999;

  // Centred in the field, 80 pixels above the bottom of the screen.
  PlayerX = static_cast<float>(FieldX(370));
  PlayerY = static_cast<float>(BottomY(520));

  SideShots = 0;
  PowerItemCount = 0;
  PowerItem_Park();

  ShipLaunches_Park();
}

void Game_ResetCommon() {
  // Everything random from here to the end of the next stage follows this
  // seed.
  qzRandom::Seed(static_cast<unsigned>(plat::CalendarTime()));
  PowerItem_Park();
  MissileCounters_Reset();

  // The next stage frame starts the stage's music.
  SceneFrameCount = 0;

  // The ship flies on from where it was: alive, level, both fires on.
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  MainFireCounter = 0;
  SubFireCounter = 0;
  VolleyCounter = 0;
  PlayerRespawn = 0;
  RespawnCounter = 0;
  PlayerTilt = PlayerTiltLevel;
  PlayerTiltDir = 0;
  MainFireEnabled = 1;
  SubFireEnabled = 1;
  BombActive = 0;
  BombTick = 0;
  VolleyActive = 0;
  MainShotFired = 0;
  PlayerAlive = 1;

  GameOverCountdown = GameOverCountdownStart;
  StageClock = 0.0f;
  GameOver = 0;
  Paused = 0;
  ContinuePrompt = 0;
  ContinueDeclined = 0;

  LockOnSight_Reset();
  // Lock marks: the families' groups, then each boss's left and right.
  FamilyLockTargets_ResetAll();
  for (const BossDef* boss : BossList) Boss_ClearLocks(*boss);
  // Then the missiles and the lasers at rest, in the same order.
  HomingMissiles_ParkAll();
  FamilyLasers_ParkAll();
  BossLasers_ParkAll();

  DebrisFragments_Park();
  BombFragments_Park();
  PlayerShots_Park();
  VolleyShots_Park();
  BossParade_Park();

  // The families park without random draws, so parking every family before
  // their bullet sets draws the sets' animation cells in the same order as
  // going family by family.
  Families_ParkAll();
  FamilyBullets_ParkAll();

  // Four random draws a speck: it stays the last step, after every draw of
  // the bullet sets.
  Starfield_Scatter();
}

void Game_ResetStageContent() {
  // Boss after boss, in the list's order: each boss's state, then its
  // bullet sets, then its defeat blasts.
  for (const BossDef* boss : BossList) Boss_ResetState(*boss);
}

void Game_ResetForNewGame() {
  Game_ResetNew();
  Game_ResetCommon();
  Game_ResetStageContent();
}

void Game_ResetStagesThenNew() {
  Game_ResetCommon();
  Game_ResetStageContent();
  Game_ResetNew();
}

void Game_ResetStages() {
  Game_ResetCommon();
  Game_ResetStageContent();
}

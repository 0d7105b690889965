/*
 * Carries out the menus' new-game steps: option defaults, resets, mode flags, the first ship, and
 * a high-score reload that never lowers the score held.
 */
#include "game/new_game.h"

#include "engine/qz_draw.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/resets.h"
#include "game/ship_picture.h"

void NewGame_EnterTitle() { Options_SetDefaults(); }

void NewGame_Prepare() {
  Game_ResetForNewGame();
  ModeFlagA = 1;
  ModeFlagB = 0;
  BackgroundOff = 0;
  HiScore_Load();
}

void NewGame_TakeFirstShip() {
  ShipPicture_Load(ShipPictureFile);
  ShipType = 1;
}

void NewGame_StartAt(int difficulty, int scene) {
  Game_ResetStagesThenNew();
  // Set after the resets, replacing whatever they leave.
  Difficulty = difficulty;
  HiScore_Load();
  qzDraw::StartTransition(ShakenLineDissolve, MenuDissolveSteps, scene);
}

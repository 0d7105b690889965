/*
 * Defines the shared settings and play-state globals; each starts at zero.
 */
#include "game/game_state.h"

int Difficulty;
int ShipType;
int BackgroundOff;
int MouseMode;
int KeyboardMode;
int NoDeath;
int AdditiveEffects;
int ReplayMode;
int Paused;
int ContinuePrompt;
int GameOver;
int HiScore;

// Difficulty, pause and the play flags are left as they are.
void Options_SetDefaults() {
  BackgroundOff = 0;
  MouseMode = 0;
  KeyboardMode = 1;
  AdditiveEffects = 1;
  NoDeath = 0;
  ShipType = 0;
}
int ModeFlagA;
int ModeFlagB;
int ContinueDeclined;

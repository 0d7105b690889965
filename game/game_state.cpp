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

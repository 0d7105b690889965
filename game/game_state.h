// Game-wide settings and play state shared by the scenes.
#pragma once

extern int Difficulty;
extern int ShipType;
extern int BackgroundOff;
extern int MouseMode;
extern int KeyboardMode;
extern int NoDeath;
extern int AdditiveEffects;
extern int ReplayMode;
extern int Paused;
extern int ContinuePrompt;
// 1 once the game is over, until the next game's reset.
extern int GameOver;
extern int HiScore;

// The options as the title and the T command leave them: background on,
// keyboard control, additive explosions, death on, the first ship.
void Options_SetDefaults();
// Set by the title's Enter to 1 and 0; scoring and a few attacks test them.
extern int ModeFlagA;
extern int ModeFlagB;
// 1 once the continue prompt has been answered N.
extern int ContinueDeclined;

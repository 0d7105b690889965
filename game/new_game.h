// The steps by which the menus start a new game, shared by the title, the
// difficulty screen and the scripted test runner.
#pragma once

// Steps of the dissolves by which the menus change scenes.
constexpr int MenuDissolveSteps = 26;

// The title's first frame: every option back to its default.
void NewGame_EnterTitle();
// The title's Enter: every reset for a new game, the mode flags that let it
// score, the background on, and the high score reloaded.
void NewGame_Prepare();
// The difficulty screen's first frame: the first ship and its picture.
void NewGame_TakeFirstShip();
// The difficulty screen's F1 and F2: the resets again in the order this
// screen runs them, the difficulty, the high score reloaded, and the
// dissolve into `scene`.
void NewGame_StartAt(int difficulty, int scene);

// The program's entry, window procedure and key commands.
#pragma once
#include "platform/window.h"

// The entry point: runs the program with its command line and returns the
// exit code.
int WinMain(const char* commandLine, int showCommand);
long Game_WindowProc(const plat::Message& m);
void Game_OnKeyDown(int key);
// Sets up the screen and loads every picture and sound; false when the
// screen cannot be set up, and then nothing else is loaded.
bool Game_LoadAssets();
// One pass of the main loop when no message waits: returns whether a scene
// frame ran.
bool Game_IdlePass();

constexpr const char* kWindowTitle = "Zor Vadin";

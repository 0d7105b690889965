// The program's state as a fresh start finds it, for tests that run WinMain
// itself: the headless backend and the engine's globals reset, no quit or
// pause left over, no high score read yet, the frame gate at 60 frames a
// second.
#pragma once

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "platform/headless.h"

inline void ResetProgramState() {
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  QuitDone = 0;
  HiScore = 0;
  HiScoreLoaded = 0;
  Paused = ContinuePrompt = 0;
  qzSystem::SetFrameRate(60);
  qzSystem::SetFrameLimiter(1);
}

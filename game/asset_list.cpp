// Loads what the game draws and plays, and sets the first scene.
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/program.h"

void Game_LoadAssets() {
  HiScore = 500;
  SceneNumber = 1;
  PreviousScene = 0;
}

#include "game/resets.h"

// The tables these resets return to their start state arrive with the player,
// enemy and stage modules; until then there is nothing to reset.
void Game_ResetNew() {}
void Game_ResetCommon() {}
void Game_ResetStageContent() {}

void Game_ResetForNewGame() {
  Game_ResetNew();
  Game_ResetCommon();
  Game_ResetStageContent();
}

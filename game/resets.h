// The three resets: the only code that returns the game's tables to their
// start state.
#pragma once

void Game_ResetNew();
void Game_ResetCommon();
void Game_ResetStageContent();
// A new game from the title or a replay: new, common, then content.
void Game_ResetForNewGame();

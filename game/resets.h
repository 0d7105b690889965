// The three resets: the only code that returns the game's tables to their
// start state. Each table module offers its own park or lay-out operation;
// the resets call them in their fixed order.
#pragma once

// A new game: the background laid out afresh, the ship at its start point,
// a fresh score, lives and bombs, no power-ups, no replay.
void Game_ResetNew();
// Between two stages: a new random seed, the ship in a clean flying state at
// its old position, every weapon, enemy and bullet of the common families
// parked, the stage clock at 0.
void Game_ResetCommon();
// Every boss and its weapons, of all stages, back to their start values.
// Always runs right after Game_ResetCommon.
void Game_ResetStageContent();

// The sequences the callers run.
// The title's Enter and the replay command: new, common, content.
void Game_ResetForNewGame();
// The difficulty screen's F1 and F2 and Space in the ending: common, content,
// new.
void Game_ResetStagesThenNew();
// A boss's defeat and the ending's time-out: common, content; the score,
// lives and background carry on.
void Game_ResetStages();

#pragma once

// Keeps the high score in SCORE/score.dat under the working directory.
// Writes the file whole or not at all: a failed write keeps the old score.
// The save keeps the file's score when that is higher (another copy of the
// game may have saved it meanwhile), and leaves a file it cannot read alone.
// Writes nothing until HiScore_LoadAtStart has run: before it the score in
// memory is not yet the game's, and a close that comes while the start-up
// still loads (an error box waiting, the display gone) would leave it in a
// new file in place of the start value.
void HiScore_Save();
// Scores read from the file are taken into 0 to 999,999,999.
// At start-up: the file's score replaces the first high score, so that a
// quit before any game keeps what the file held.
void HiScore_LoadAtStart();
// 1 once HiScore_LoadAtStart has run; a fresh start has 0.
extern int HiScoreLoaded;
// At every new game: the file's score, unless the score in memory is higher.
// A high score reached in this run stays although the file does not hold it
// yet.
void HiScore_Load();

#pragma once

// Keeps the high score in SCORE/score.dat under the working directory.
// Writes the file whole or not at all: a failed write keeps the old score.
// The save keeps the file's score when that is higher (another copy of the
// game may have saved it meanwhile), and leaves a file it cannot read alone.
void HiScore_Save();
// Scores read from the file are taken into 0 to 999,999,999.
// At start-up: the file's score replaces the first high score, so that a
// quit before any game keeps what the file held.
void HiScore_LoadAtStart();
// At every new game: the file's score, unless the score in memory is higher.
// A high score reached in this run stays although the file does not hold it
// yet.
void HiScore_Load();

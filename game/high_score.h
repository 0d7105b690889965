#pragma once

// Keeps the high score in SCORE/score.dat under the working directory.
// Writes the file whole or not at all: a failed write keeps the old score.
void HiScore_Save();
// At start-up: the file's score replaces the first high score, so that a
// quit before any game keeps what the file held.
void HiScore_LoadAtStart();
// At every new game: the file's score, unless the score in memory is higher.
// A high score reached in this run stays although the file does not hold it
// yet.
void HiScore_Load();

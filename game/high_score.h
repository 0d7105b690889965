#pragma once

// Keeps the high score in SCORE/score.dat under the working directory.
void HiScore_Save();
void HiScore_Load();

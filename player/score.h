// The score rule every weapon hit goes through.
#pragma once

// The score and the high score never pass this.
constexpr int ScoreCap = 999999999;

// Adds `points` while the mode flags allow scoring, then caps the score and
// lets the high score follow it.
void Score_Add(int points);
// The cap and the high-score rule alone, for points added to Score directly.
void Score_Settle();

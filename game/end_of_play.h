// The end of a game whose continue was declined: the game over, its growing
// caption, and the return to the title after the game-over pause.
#pragma once

// The wait timer of the game-over pause.
constexpr int GameOverWait = 1;
constexpr int GameOverPauseMs = 9000;
// The start value of GameOverCountdown.
constexpr int GameOverCountdownStart = 800;

// Height of the game-over caption strip, pixels.
extern float CaptionHeight;
// Counts the declined-but-not-over path down, a step per expired wait.
extern int GameOverCountdown;
// Grows by one frame's time per game over; at 30 seconds it sends the game
// back to the title.
extern float GameOverClock;

// Once per unpaused stage frame, after the status line: while the game is
// over, draws the caption and lets it grow.
void GameOver_DrawCaption();
// The last step of every unpaused stage frame: turns a declined continue into
// the game over and, when its pause has run out, returns to the title.
void Play_GameOverStep();

// The continue prompt: it opens when the lives are used up and pauses the
// stage until the player answers Y or N.
#pragma once

constexpr int ContinueLives = 111;
// The bomb stock a continue gives; the fifth played stage gives 3.
constexpr int ContinueBombStock = 5;

// Once per unpaused stage frame, after the game-over caption: opens the
// prompt and pauses the game when the lives are used up.
void ContinuePrompt_Check();
// Read by a paused stage frame: while the prompt is up, Y continues with
// ContinueLives lives, `bombStock` bombs and score 0 in the respawn phase; N
// declines and leaves the prompt marked as shown.
void ContinuePrompt_Answer(int bombStock);

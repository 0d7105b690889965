// The status line at the top of the playing field: score, high score, lives
// and bomb stock.
#pragma once

// Once per unpaused stage frame, before the game-over caption and the
// continue check.
void Hud_DrawScore();

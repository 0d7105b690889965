// The picture of the player's shots.
#pragma once

// Once per unpaused stage frame and per ending frame, for ship type 1 only:
// the active volley shots, the main shots and the sub shots, each with the
// picture of its band and Difficulty, and the muzzle flashes raised since the
// previous picture, which it then lowers.
void PlayerShots_Draw();

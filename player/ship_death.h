// The ship's picture and its life cycle: alive, exploding, respawning.
#pragma once

// Frames of the invulnerable phase after a death or a continue.
constexpr int RespawnFrames = 249;

// Once per unpaused stage frame: draws the ship (following the cursor in
// mouse mode), counts the respawn phase down, undoes hits taken during it and
// runs the death sequence while the ship is hit.
void Player_DrawAndDeath();
// Plays the explosion sound from its start; its two arguments are not used.
void BomSound_Play(int, int);

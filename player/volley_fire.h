// The special volley's cadence: four shots every third frame for 147 frames,
// one into each group, with main and sub fire off meanwhile.
#pragma once

void Player_FireVolley();
// Starts the four given volley slots at the ship, skipping a slot whose shot
// still flies.
void VolleyShot_Spawn(int a, int b, int c, int d);

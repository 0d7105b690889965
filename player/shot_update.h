// The per-frame step of the player's ordinary weapons: the power-item catch,
// then every sub, main and volley shot flown one frame and tested against
// every enemy and boss.
#pragma once

// Once per unpaused stage frame, after the bomb and volley steps, and once
// per ending frame.
void PlayerShot_UpdateAndHit();

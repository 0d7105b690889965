// The ship's per-frame control step: input, movement, tilt, fire triggers and
// the replay of the recorded path.
#pragma once

void Player_Move();
// Called by Player_Move only, joystick first.
void Player_ReadJoystick();
void Player_ReadKeyboard();

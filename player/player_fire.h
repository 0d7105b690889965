// The ordinary weapons' cadence: each call is one step; one step in four
// starts a shot.
#pragma once

void Player_FireMain();
void Player_FireSub();
void MainShot_Spawn(int straight, int left, int right);
void SubShot_Spawn(int straight, int left, int right);

extern int MainFireCounter, SubFireCounter;

// The bomb's three steps in every stage frame: its fragments drawn, its
// schedule run while it is active, its fragments moved and tested.
#pragma once

void Bomb_Draw();
void Bomb_Fire();
void Bomb_Update();

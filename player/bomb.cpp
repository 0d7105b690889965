#include "player/bomb.h"

// The bomb's fragments and schedule come with the bomb itself; until then
// these steps hold their places in the stage frame and do nothing.
void Bomb_Draw() {}
void Bomb_Fire() {}
void Bomb_Update() {}

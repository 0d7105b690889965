// Temporary definitions until the shot tables land; that step removes its
// entries here when it provides the real operation.
#include "player/player_fire.h"

void MainShot_Spawn(int, int, int) {}
void SubShot_Spawn(int, int, int) {}

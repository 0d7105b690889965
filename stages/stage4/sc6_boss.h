// The boss of the fourth stage. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc6BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc6Boss_SetHit();

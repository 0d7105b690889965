// The boss of the third stage. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc5BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc5Boss_SetHit();

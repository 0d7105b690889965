// The boss of scene 4. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc4BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc4Boss_SetHit();

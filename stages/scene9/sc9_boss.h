// The boss of scene 9. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc9BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc9Boss_SetHit();

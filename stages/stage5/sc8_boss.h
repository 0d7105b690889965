// The boss of the fifth stage. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc8BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc8Boss_SetHit();

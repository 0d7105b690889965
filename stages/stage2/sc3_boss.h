// The boss of the second stage. The player's weapons read its state block, wear
// down its hit points and mark its hits.
#pragma once
#include "stages/common/boss_template.h"

extern BossState Sc3BossState;

// A weapon touched the boss: its next picture shows the hit.
void Sc3Boss_SetHit();

#include "stages/scene9/sc9_boss.h"

BossState Sc9BossState;

void Sc9Boss_SetHit() { Sc9BossState.hitFlag = 1; }

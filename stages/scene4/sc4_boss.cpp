#include "stages/scene4/sc4_boss.h"

BossState Sc4BossState;

void Sc4Boss_SetHit() { Sc4BossState.hitFlag = 1; }

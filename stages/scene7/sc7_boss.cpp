#include "stages/scene7/sc7_boss.h"

BossState Sc7BossState;

void Sc7Boss_SetHit() { Sc7BossState.hitFlag = 1; }

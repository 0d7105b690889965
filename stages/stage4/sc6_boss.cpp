#include "stages/stage4/sc6_boss.h"

BossState Sc6BossState;

void Sc6Boss_SetHit() { Sc6BossState.hitFlag = 1; }

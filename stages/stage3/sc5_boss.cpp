#include "stages/stage3/sc5_boss.h"

BossState Sc5BossState;

void Sc5Boss_SetHit() { Sc5BossState.hitFlag = 1; }

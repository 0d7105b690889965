#include "stages/stage2/sc3_boss.h"

BossState Sc3BossState;

void Sc3Boss_SetHit() { Sc3BossState.hitFlag = 1; }

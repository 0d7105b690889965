/*
 * Holds the fifth boss's state block and marks its hits through hitFlag.
 */
#include "stages/stage5/sc8_boss.h"

BossState Sc8BossState;

void Sc8Boss_SetHit() { Sc8BossState.hitFlag = 1; }

// The boss of scene 4, a stage that no scene leads to: it comes down from
// above, swings and sways, and starts over from above every 28 seconds. Its
// state block, its defeat blasts, its lock tables and its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc4BossLockPoints = 3;

extern BossState Sc4BossState;
extern BossBlast Sc4BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc4BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc4BossLockOnTargetsL[Sc4BossLockPoints];
extern LockOnTarget Sc4BossLockOnTargetsR[Sc4BossLockPoints];
extern const BossDef Sc4Boss;

// The boss of scene 7, a stage that no scene leads to: it comes down from
// above, holds at the top and loops sideways and in a diamond until it falls
// or the stage times out. Its state block, its defeat blasts, its lock tables
// and its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc7BossLockPoints = 9;

extern BossState Sc7BossState;
extern BossBlast Sc7BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc7BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc7BossLockOnTargetsL[Sc7BossLockPoints];
extern LockOnTarget Sc7BossLockOnTargetsR[Sc7BossLockPoints];
extern const BossDef Sc7Boss;

// The boss of the fourth stage, scene 6: a large picture rises through the
// field, then the boss comes down from above, holds at the top and loops
// sideways and in a diamond until it falls or the stage times out. Its
// state block, its riser, its defeat blasts, its lock tables and its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc6BossLockPoints = 5;

extern BossState Sc6BossState;
extern BossBlast Sc6BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc6BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc6BossLockOnTargetsL[Sc6BossLockPoints];
extern LockOnTarget Sc6BossLockOnTargetsR[Sc6BossLockPoints];
extern BossIntro Sc6BossIntro;
extern const BossDef Sc6Boss;

// The boss of the third stage, scene 5: its state block, its defeat blasts,
// its lock tables and its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc5BossLockPoints = 3;

extern BossState Sc5BossState;
extern BossBlast Sc5BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc5BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc5BossLockOnTargetsL[Sc5BossLockPoints];
extern LockOnTarget Sc5BossLockOnTargetsR[Sc5BossLockPoints];
extern const BossDef Sc5Boss;

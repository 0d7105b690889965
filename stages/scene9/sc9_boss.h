// The boss of scene 9, a stage that no scene leads to: its state block, its defeat blasts, its lock
// tables, its picture and its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc9BossLockPoints = 5;

extern BossState Sc9BossState;
extern BossBlast Sc9BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc9BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc9BossLockOnTargetsL[Sc9BossLockPoints];
extern LockOnTarget Sc9BossLockOnTargetsR[Sc9BossLockPoints];
extern int Sc9BossPicture;
extern const BossDef Sc9Boss;

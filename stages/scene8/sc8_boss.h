// The boss of the fifth stage, scene 8: its state block, its defeat blasts, its lock
// tables and its row. Its path, picture and weapons come with its stage.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc8BossLockPoints = 5;

extern BossState Sc8BossState;
extern BossBlast Sc8BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc8BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc8BossLockOnTargetsL[Sc8BossLockPoints];
extern LockOnTarget Sc8BossLockOnTargetsR[Sc8BossLockPoints];
extern const BossDef Sc8Boss;

// The boss of scene 7, a stage that no scene leads to: its state block, its defeat blasts, its lock
// tables and its row. Its path, picture and weapons come with its stage.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc7BossLockPoints = 9;

extern BossState Sc7BossState;
extern BossBlast Sc7BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc7BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc7BossLockOnTargetsL[Sc7BossLockPoints];
extern LockOnTarget Sc7BossLockOnTargetsR[Sc7BossLockPoints];
extern const BossDef Sc7Boss;

// The boss of the second stage, scene 3: its state block, its defeat blasts, its lock
// tables and its row. Its path, picture and weapons come with its stage.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc3BossLockPoints = 5;

extern BossState Sc3BossState;
extern BossBlast Sc3BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc3BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc3BossLockOnTargetsL[Sc3BossLockPoints];
extern LockOnTarget Sc3BossLockOnTargetsR[Sc3BossLockPoints];
extern BossIntro Sc3BossIntro;
extern const BossDef Sc3Boss;

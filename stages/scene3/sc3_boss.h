// The boss of the second stage, scene 3: a rising copy of its picture
// sweeps up through the field, then the boss comes down from above, holds
// at the top and sways from side to side until it falls or the stage times
// out. Its state block, its riser, its defeat blasts, its lock tables and
// its row.
#pragma once
#include "stages/common/boss_template.h"

constexpr int Sc3BossLockPoints = 5;

extern BossState Sc3BossState;
extern BossIntro Sc3BossRiser;
extern BossBlast Sc3BossBlasts[BossLargeBlastCount];
extern BossBlast Sc3BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc3BossLockOnTargetsL[Sc3BossLockPoints];
extern LockOnTarget Sc3BossLockOnTargetsR[Sc3BossLockPoints];
extern const BossDef Sc3Boss;

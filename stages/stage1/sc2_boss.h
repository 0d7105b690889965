// The boss of the first stage.
#pragma once
#include "stages/common/boss_template.h"

// The aimed sets read this state block through BossOwner(Sc2BossState).
extern BossState Sc2BossState;
extern BossIntro Sc2BossIntro;
extern BossBlast Sc2BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc2BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc2BossLockOnTargetsL[BossLockPoints];
extern LockOnTarget Sc2BossLockOnTargetsR[BossLockPoints];
extern const BossDef Sc2Boss;

// Each passes Sc2Boss to the shared Boss_ routine of the same name.
void Sc2Boss_SetHit();
void Sc2Boss_Move();
void Sc2Boss_Draw();
void Sc2Boss_Defeat();

// The boss of the first stage.
#pragma once
#include "stages/common/boss_template.h"

// This is the number of lock-on points on each side; it sizes both lock-on target arrays.
constexpr int Sc2BossLockPoints = 3;

// These are defined in sc2_boss.cpp, and the Sc2Boss row points at them.
extern BossState Sc2BossState;
extern BossIntro Sc2BossIntro;
extern BossBlast Sc2BossLargeBlasts[BossLargeBlastCount];
extern BossBlast Sc2BossSmallBlasts[BossSmallBlastCount];
extern LockOnTarget Sc2BossLockOnTargetsL[Sc2BossLockPoints];
extern LockOnTarget Sc2BossLockOnTargetsR[Sc2BossLockPoints];
extern const BossDef Sc2Boss;

// The scene-2 boss and its state as the boss list gives them, for the tests
// that reach the boss through the list rather than through its own header.
#pragma once
#include "stages/common/boss_list.h"

inline const BossDef& ListedSc2Boss = *Boss_OfScene(2);
inline BossState& ListedSc2BossState = *ListedSc2Boss.state;

// Every boss of the game, played stage or not, in one ordered list: the
// order of the stage-content reset, which is also the order in which the
// player's weapons and the lock-on sight visit the bosses.
#pragma once

#include "stages/common/boss_template.h"

constexpr int BossCount = 8;

extern const BossDef* const BossList[BossCount];

// The boss of a scene's stage; null for a scene without one.
const BossDef* Boss_OfScene(int scene);

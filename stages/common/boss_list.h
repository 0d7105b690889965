// Every boss of the game, played stage or not, in one ordered list: the
// order of the stage-content reset, which is also the order in which the
// player's weapons and the lock-on sight visit the bosses.
#pragma once

#include <array>
#include <iterator>

#include "stages/common/boss_template.h"

// The list's order, by the bosses' scenes. Code that keeps something per
// boss checks its own tables against it at compile time.
inline constexpr int BossOrder[] = {2, 4, 8, 5, 6, 7, 3, 9};
constexpr int BossCount = static_cast<int>(std::size(BossOrder));

// The bosses in the order above.
extern const std::array<const BossDef*, BossCount> BossList;

// The boss of a scene's stage; null for a scene without one.
const BossDef* Boss_OfScene(int scene);

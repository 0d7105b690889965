/*
 * Builds the ordered boss list at compile time. Bosses are indexed by scene from scene 2, and the
 * static check rejects any BossOrder scene without an entry. BossList maps the order through that
 * index, and Boss_OfScene searches the list by scene.
 */
#include "stages/common/boss_list.h"

#include "stages/scene2/sc2_boss.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene9/sc9_boss.h"

namespace {

// Each boss at its scene's place, from the first scene with a boss on.
constexpr int kFirstBossScene = 2;
constexpr const BossDef* kByScene[] = {&Sc2Boss, &Sc3Boss, &Sc4Boss, &Sc5Boss,
                                       &Sc6Boss, &Sc7Boss, &Sc8Boss, &Sc9Boss};

constexpr bool EverySceneHasABoss() {
  for (int scene : BossOrder)
    if (scene < kFirstBossScene || scene - kFirstBossScene >= static_cast<int>(std::size(kByScene))) return false;
  return true;
}
static_assert(EverySceneHasABoss(), "a scene of the boss order has no boss");

constexpr std::array<const BossDef*, BossCount> InListOrder() {
  std::array<const BossDef*, BossCount> list{};
  // Example: BossOrder[1] is 4, so list[1] is kByScene[2], &Sc4Boss.
  for (int i = 0; i < BossCount; ++i) list[i] = kByScene[BossOrder[i] - kFirstBossScene];
  return list;
}

}  // namespace

constinit const std::array<const BossDef*, BossCount> BossList = InListOrder();

const BossDef* Boss_OfScene(int scene) {
  for (const BossDef* boss : BossList)
    if (boss->scene == scene) return boss;
  // A scene that no listed boss names, such as 1, gives null.
  return nullptr;
}

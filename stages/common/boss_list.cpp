#include "stages/common/boss_list.h"

#include <iterator>

#include "stages/scene4/sc4_boss.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene9/sc9_boss.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene8/sc8_boss.h"

// Scenes 2, 4, 8, 5, 6, 7, 3, 9.
constinit const BossDef* const BossList[] = {&Sc2Boss, &Sc4Boss, &Sc8Boss, &Sc5Boss,
                                             &Sc6Boss, &Sc7Boss, &Sc3Boss, &Sc9Boss};
static_assert(std::size(BossList) == BossCount);

const BossDef* Boss_OfScene(int scene) {
  for (const BossDef* boss : BossList)
    if (boss->scene == scene) return boss;
  return nullptr;
}

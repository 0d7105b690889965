/*
 * Defines four curling whips for the scene-5 boss. The A pair share one origin; the B pair start
 * 40 pixels to either side of it, 10 higher.
 */
#include "stages/scene5/sc5_whips.h"

#include "stages/common/boss_whips.h"
#include "stages/scene5/sc5_boss.h"

namespace {

// Ties every whip below to Sc5BossState's boss.
constexpr BulletOwner kBoss = BossOwner(Sc5BossState);

}  // namespace

//           set           owner  ox   oy  sense  N    body      head
ZV_BOSS_WHIP(Sc5Val3017aA, kBoss, 205, 30, -1,    280, VAL3017A, VALL3017)
ZV_BOSS_WHIP(Sc5Val3018aA, kBoss, 205, 30, +1,    280, VAL3018A, VALL3018)
ZV_BOSS_WHIP(Sc5Val3017aB, kBoss, 165, 20, -1,    320, VAL3017A, VALL3017)
ZV_BOSS_WHIP(Sc5Val3018aB, kBoss, 245, 20, +1,    320, VAL3018A, VALL3018)

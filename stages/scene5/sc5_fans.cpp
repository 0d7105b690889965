// The third boss's fans. Offsets are from the boss's top-left corner; a
// 39-pixel shot at + 200 sits on the 440-pixel picture's centre line.
#include "stages/scene5/sc5_fans.h"

#include "game/sprite_assets.h"
#include "stages/common/boss_fans.h"
#include "stages/scene5/sc5_boss.h"

namespace {

// The small fans rest at their own angle after the reset.
template <int Count>
constexpr AimedFanSet SmallFan(AimedShotRecord (&records)[Count], float x) {
  return BossPelletFan(records, Count, BossSlowPelletFan(BossOwner(Sc5BossState), x, 100));
}

}  // namespace

// The large fans, in the bosses' large-fan row.
#define ZV_SC5_LARGE_FAN(set, count, x)                                                        \
  AimedShotRecord set[count];                                                                  \
  constinit const AimedFanSet set##Set =                                                       \
      BossLargeFan(set, count, BossOwner(Sc5BossState), x, &SpriteAssets::VAL40L1);           \
  ZV_AIMED_FAN_BOSS_OPERATIONS(set)

//               set          records x
ZV_SC5_LARGE_FAN(Sc5Val40l1A, 15,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1B, 15,     100)
ZV_SC5_LARGE_FAN(Sc5Val40l1C, 15,     300)
ZV_SC5_LARGE_FAN(Sc5Val40l1D, 25,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1E, 25,     80)
ZV_SC5_LARGE_FAN(Sc5Val40l1F, 25,     320)
ZV_SC5_LARGE_FAN(Sc5Val40l1G, 35,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1H, 35,     80)
ZV_SC5_LARGE_FAN(Sc5Val40l1I, 35,     320)
ZV_SC5_LARGE_FAN(Sc5Val40l1J, 45,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1K, 45,     70)
ZV_SC5_LARGE_FAN(Sc5Val40l1L, 45,     330)
ZV_SC5_LARGE_FAN(Sc5Val40l1M, 55,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1N, 55,     70)
ZV_SC5_LARGE_FAN(Sc5Val40l1O, 55,     330)
ZV_SC5_LARGE_FAN(Sc5Val40l1P, 65,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1Q, 65,     60)
ZV_SC5_LARGE_FAN(Sc5Val40l1R, 65,     340)
ZV_SC5_LARGE_FAN(Sc5Val40l1S, 75,     200)
ZV_SC5_LARGE_FAN(Sc5Val40l1T, 75,     50)
ZV_SC5_LARGE_FAN(Sc5Val40l1U, 75,     350)
#undef ZV_SC5_LARGE_FAN

AimedShotRecord Sc5Val20241C[15];
constinit const AimedFanSet Sc5Val20241CSet = SmallFan(Sc5Val20241C, 60);
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc5Val20241C)

AimedShotRecord Sc5Val20241D[15];
constinit const AimedFanSet Sc5Val20241DSet = SmallFan(Sc5Val20241D, 360);
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc5Val20241D)

// The first boss's spirals: six single spirals fired in mirrored pairs and
// six triple spirals that nothing launches. Each keeps its counter in one of
// the boss's emitter counters, which run 10 to 359: the record whose tick is
// 360 never leaves and the one at 10 leaves on every wrap.
#include "game/sprite_assets.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"

namespace {

constexpr int kRing = 36;

// What sets one spiral apart: its muzzle's x from the boss's corner, its
// sense (+1: turning clockwise from the right; -1: its mirror image,
// anticlockwise from the left) and the emitter counter it keeps.
struct SpiralMuzzle {
  float x;
  int sense;
  int emitter;
};

template <int Count>
constexpr SpiralStreamSet SpiralRow(AimedShotRecord (&records)[Count], SpiralMuzzle m) {
  static_assert(Count % kRing == 0, "whole rings");
  return {.records = records,
          .count = Count,
          .ring = kRing,
          .owner = BossOwner(Sc2BossState, m.emitter),
          .offsetX = m.x,
          .offsetY = 130,
          .speed = 110,
          .ringSpeedStep = 10,
          .period = 360,
          .wrapTo = 10,
          .step = 10,
          .headingBase = 0,
          .turn = m.sense,
          .sense = m.sense,
          .picture = &SpriteAssets::VAL20241,
          .angleBase = 0,
          .stripCell = 20,
          .stripCells = 24,
          .bounds = {20, {10, 30, 20, 30}, true},
          .animRandom = 7};
}

}  // namespace

#define ZV_SC2_SPIRAL(set, count, ...)                                 \
  AimedShotRecord set[count];                                          \
  constinit const SpiralStreamSet set##Set = SpiralRow(set, {__VA_ARGS__}); \
  ZV_SPIRAL_STREAM_BOSS_OPERATIONS(set)

ZV_SC2_SPIRAL(Sc2Val20241A, 36, .x = 210, .sense = -1, .emitter = 0)
ZV_SC2_SPIRAL(Sc2Val20241B, 36, .x = 210, .sense = +1, .emitter = 1)
ZV_SC2_SPIRAL(Sc2Val20241C, 36, .x = 120, .sense = -1, .emitter = 2)
ZV_SC2_SPIRAL(Sc2Val20241D, 36, .x = 120, .sense = +1, .emitter = 4)
ZV_SC2_SPIRAL(Sc2Val20241E, 36, .x = 300, .sense = +1, .emitter = 3)
ZV_SC2_SPIRAL(Sc2Val20241F, 36, .x = 300, .sense = -1, .emitter = 5)
ZV_SC2_SPIRAL(Sc2Val20241G, 108, .x = 210, .sense = -1, .emitter = 6)
ZV_SC2_SPIRAL(Sc2Val20241H, 108, .x = 210, .sense = +1, .emitter = 7)
ZV_SC2_SPIRAL(Sc2Val20241I, 108, .x = 120, .sense = -1, .emitter = 8)
ZV_SC2_SPIRAL(Sc2Val20241J, 108, .x = 120, .sense = +1, .emitter = 9)
ZV_SC2_SPIRAL(Sc2Val20241K, 108, .x = 300, .sense = -1, .emitter = 10)
ZV_SC2_SPIRAL(Sc2Val20241L, 108, .x = 300, .sense = +1, .emitter = 11)

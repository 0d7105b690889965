// The final boss's ten spirals, in pairs that turn opposite ways; every
// shot flies against its heading. Each keeps its counter in one of the
// boss's emitter counters. The single spirals run their counters 10 to 359,
// a shot every 10 ticks; the triple ones 0 to 107, a shot every tick
// through all three rings. The first record of each ring never leaves, and
// neither does the last of either kind, whose tick the wrap skips.
#include "game/sprite_assets.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"

namespace {

constexpr int kRing = 36;

// What sets one spiral apart: its muzzle's x from the boss's corner, its
// turn (-1: headings of -10 degrees a shot, +1: +10), the emitter counter
// it keeps, and its picture: the small darts (19 pixels, a narrower free
// margin and ship box) or the large ones.
struct SpiralMuzzle {
  float x;
  int turn;
  int emitter;
  bool smallDart;
};

template <int Count>
constexpr SpiralStreamSet SpiralRow(AimedShotRecord (&records)[Count], SpiralMuzzle m) {
  static_assert(Count % kRing == 0, "whole rings");
  const bool triple = Count > kRing;
  const int* picture = m.smallDart ? (m.turn < 0 ? &SpriteAssets::VAL20w : &SpriteAssets::VAL21w)
                                   : (m.turn < 0 ? &SpriteAssets::VALL3013 : &SpriteAssets::VALL3014);
  return {.records = records,
          .count = Count,
          .ring = kRing,
          .owner = BossOwner(Sc8BossState, m.emitter),
          .offsetX = m.x,
          .offsetY = 130,
          .speed = 110,
          .ringSpeedStep = 0,
          .period = triple ? Count : 360,
          .wrapTo = triple ? 0 : 10,
          .step = triple ? 1 : 10,
          .headingBase = 0,
          .turn = m.turn,
          .sense = -1,
          .ticksThroughRings = triple,
          .skipsRingStart = true,
          .picture = picture,
          .angleBase = 0,
          .angleSign = m.turn,
          .turnedSize = m.smallDart ? 19 : 30,
          .stripCell = 0,
          .stripCells = 0,
          .bounds = m.smallDart ? AimedFlightBounds{20, {10, 30, 20, 30}, true}
                                : AimedFlightBounds{30, {0, 30, 10, 30}, true},
          .animRandom = 7};
}

}  // namespace

#define ZV_SC8_SPIRAL(set, count, ...)                                      \
  AimedShotRecord set[count];                                               \
  constinit const SpiralStreamSet set##Set = SpiralRow(set, {__VA_ARGS__}); \
  ZV_SPIRAL_STREAM_BOSS_OPERATIONS(set)

ZV_SC8_SPIRAL(Sc8Val20wA, 36, .x = 220, .turn = -1, .emitter = 0, .smallDart = true)
ZV_SC8_SPIRAL(Sc8Val21wA, 36, .x = 220, .turn = +1, .emitter = 1, .smallDart = true)
ZV_SC8_SPIRAL(Sc8Val20wB, 36, .x = 120, .turn = -1, .emitter = 2, .smallDart = true)
ZV_SC8_SPIRAL(Sc8Val21wB, 36, .x = 320, .turn = +1, .emitter = 3, .smallDart = true)
ZV_SC8_SPIRAL(Sc8Vall3013A, 36, .x = 215, .turn = -1, .emitter = 4, .smallDart = false)
ZV_SC8_SPIRAL(Sc8Vall3014A, 36, .x = 215, .turn = +1, .emitter = 5, .smallDart = false)
ZV_SC8_SPIRAL(Sc8Vall3013B, 36, .x = 115, .turn = -1, .emitter = 6, .smallDart = false)
ZV_SC8_SPIRAL(Sc8Vall3014B, 36, .x = 315, .turn = +1, .emitter = 7, .smallDart = false)
ZV_SC8_SPIRAL(Sc8Vall3013C, 108, .x = 135, .turn = -1, .emitter = 8, .smallDart = false)
ZV_SC8_SPIRAL(Sc8Vall3014C, 108, .x = 295, .turn = +1, .emitter = 9, .smallDart = false)

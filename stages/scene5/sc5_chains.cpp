/*
 * Builds the six step chains of the scene-5 boss, one for each emitter counter from 0 to 5, each a
 * fixed array of StepChainLength segments tied to the boss state and a shared path, and lists them
 * in Sc5Chains in emitter order. Each B chain takes its A partner's path and picture with sense -1
 * and starts 140 pixels further right.
 */
#include "stages/scene5/sc5_chains.h"

#include "enemies/bullets/step_chain_paths.h"
#include "game/sprite_assets.h"
#include "stages/scene5/sc5_boss.h"

namespace {

// Shared by all six sets as .period, so changing it changes every chain at once.
constexpr int kPeriod = 3;
constexpr float kTimerRate = 20;

}  // namespace

// Defines one chain: its segment array, a constinit set pointing at it, and the operations
// ZV_STEP_CHAIN_OPERATIONS builds from the name; set##Set is the object whose address Sc5Chains
// takes, zor names a SpriteAssets member and size goes to .side.
#define ZV_SC5_CHAIN(set, emitter, ox, oy, zorPath, sense, zor, size)                                  \
  ChainSegment set[StepChainLength];                                                                  \
  constinit const StepChainSet set##Set{.segments = set,                                              \
                                        .owner = BossOwner(Sc5BossState, emitter),                    \
                                        .period = kPeriod,                                            \
                                        .offsetX = ox,                                                \
                                        .offsetY = oy,                                                \
                                        .timerRate = kTimerRate,                                      \
                                        .path = &zorPath,                                             \
                                        .mirror = sense,                                              \
                                        .picture = &SpriteAssets::zor,                                \
                                        .side = size,                                                 \
                                        .box = nullptr};                                              \
  ZV_STEP_CHAIN_OPERATIONS(set)

// The B chains mirror their A partners; none of them hurts the ship.
//           set       emitter  ox   oy   path       sense  picture side
ZV_SC5_CHAIN(Sc5Zor4A, 0,       135, 135, Zor4Path,  +1,    ZOR4,   30)
ZV_SC5_CHAIN(Sc5Zor4B, 1,       275, 135, Zor4Path,  -1,    ZOR4,   30)
ZV_SC5_CHAIN(Sc5Zor5A, 2,       130, 130, Zor5Path,  +1,    ZOR5,   40)
ZV_SC5_CHAIN(Sc5Zor5B, 3,       270, 130, Zor5Path,  -1,    ZOR5,   40)
ZV_SC5_CHAIN(Sc5Zor6A, 4,       125, 105, Zor6Path,  +1,    ZOR6,   50)
ZV_SC5_CHAIN(Sc5Zor6B, 5,       265, 105, Zor6Path,  -1,    ZOR6,   50)
#undef ZV_SC5_CHAIN

constinit const StepChainSet* const Sc5Chains[6] = {&Sc5Zor4ASet, &Sc5Zor4BSet, &Sc5Zor5ASet,
                                                    &Sc5Zor5BSet, &Sc5Zor6ASet, &Sc5Zor6BSet};

#include "stages/scene8/sc8_chains.h"

#include "game/sprite_assets.h"
#include "stages/scene8/sc8_boss.h"

namespace {

// Path A starts to the left and bends ever harder to the right; C
// straightens and then drifts slightly right; E keeps sliding left; G falls
// slowly at first while sliding left.
//                        lo    hi   x   y
constexpr ChainBand kZor7A[] = {
    {0, 3, -4, 6},   {4, 6, -3, 6},   {7, 9, -2, 6},   {10, 12, -1, 6},  {13, 15, 0, 6},   {16, 18, 1, 6},
    {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 30, 5, 6},   {31, 33, 7, 6},   {34, 280, 9, 6},
};
constexpr ChainBand kZor7C[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 280, 1, 6},
};
constexpr ChainBand kZor7E[] = {{0, 3, -4, 6}, {4, 6, -3, 6}, {7, 280, -2, 6}};
constexpr ChainBand kZor7G[] = {{0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6}};

constexpr ChainPath kPathA = MakeChainPath(kZor7A);
constexpr ChainPath kPathC = MakeChainPath(kZor7C);
constexpr ChainPath kPathE = MakeChainPath(kZor7E);
constexpr ChainPath kPathG = MakeChainPath(kZor7G);

constexpr ShipBox kShipBox{10, 30, 20, 30};

}  // namespace

#define ZV_SC8_CHAIN(set, emitter, zorPath, sense, period_, rate)                                     \
  ChainSegment set[StepChainLength];                                                                  \
  constinit const StepChainSet set##Set{.segments = set,                                              \
                                        .owner = BossOwner(Sc8BossState, emitter),                    \
                                        .period = period_,                                            \
                                        .offsetX = 220,                                               \
                                        .offsetY = 60,                                                \
                                        .timerRate = rate,                                            \
                                        .path = &zorPath,                                             \
                                        .mirror = sense,                                              \
                                        .picture = &SpriteAssets::ZOR7,                               \
                                        .side = 20,                                                   \
                                        .box = &kShipBox};                                            \
  ZV_STEP_CHAIN_OPERATIONS(set)

// The emitter counters 11 to 18 of the boss's run follow its ten spirals'.
// G and H run on a faster timer with a shorter period.
//           set       emitter  path    sense  period  rate
ZV_SC8_CHAIN(Sc8Zor7A, 10,      kPathA, +1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7B, 11,      kPathA, -1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7C, 12,      kPathC, +1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7D, 13,      kPathC, -1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7E, 14,      kPathE, +1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7F, 15,      kPathE, -1,    3,      20)
ZV_SC8_CHAIN(Sc8Zor7G, 16,      kPathG, +1,    2,      50)
ZV_SC8_CHAIN(Sc8Zor7H, 17,      kPathG, -1,    2,      50)
#undef ZV_SC8_CHAIN

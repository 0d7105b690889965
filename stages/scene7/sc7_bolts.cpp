/*
 * Defines one bolt set for each row of sc7_bolt_list.h, which sc7_bolts.h also includes to declare
 * the same names, so the list alone decides which sets exist. Each row yields a six-record array,
 * a constinit AimedLineSet that points at it, and the boss operations made by
 * ZV_AIMED_LINE_BOSS_OPERATIONS. All sets share one table of speeds, one muzzle height and one
 * stroke look. The sets differ only in muzzle x and turn.
 */
#include "stages/scene7/sc7_bolts.h"

#include <iterator>
#include <numbers>

#include "game/screen_layout.h"
#include "stages/scene7/sc7_boss.h"

namespace {

// Record 0, the slowest, is the tail: it frees the line once it leaves.
constexpr float kSpeeds[Sc7BoltShots] = {260, 280, 300, 320, 340, 360};
// One turn step in radians. For example, turn -2 gives -2 × 0.2094, about -0.419, which is 24
// degrees.
constexpr float kTurnStep = 12 * std::numbers::pi_v<float> / 180;
// Every set uses the same offsetY, so the two muzzles differ only in x: 205 or 245.
constexpr float kMuzzleY = 150;

// Thinnest at the tail; each segment's own green.
constexpr int kGreens[] = {230, 220, 210, 200, 230};
// The greens are one per segment between neighbouring shots, so six shots need five of them.
// Changing Sc7BoltShots without changing kGreens fails to compile here.
static_assert(std::size(kGreens) == Sc7BoltShots - 1);
// All six sets point at this one look through .strokes, so a change here restyles every bolt line.
constexpr LineStrokeLook kStrokes{.passes = 6, .firstWidth = 5, .redBase = 250, .greens = kGreens, .blue = 5};

}  // namespace

// Never cleared by the bomb; the shots need no picture.
#define ZV_SC7_BOLT(set, muzzleX, turnSteps)                              \
  AimedShotRecord set[Sc7BoltShots];                                      \
  constinit const AimedLineSet set##Set{                                  \
      .records = set,                                                     \
      .lines = 1,                                                         \
      .perLine = Sc7BoltShots,                                            \
      .owner = BossOwner(Sc7BossState),                                   \
      .firstSlot = 0,                                                     \
      .offsetX = muzzleX,                                                 \
      .offsetY = kMuzzleY,                                                \
      .aimK = 25,                                                         \
      .turn = (turnSteps) * kTurnStep,                                    \
      .speeds = kSpeeds,                                                  \
      .bounds = {20, static_cast<float>(ScreenLayout.rightOffscreen)},    \
      .freeing = LineFreeing::WholeLine,                                  \
      .bombClear = false,                                                 \
      .box = {10, 30, 20, 30},                                            \
      .look = {},                                                         \
      .drawsEveryRecord = false,                                          \
      .strokes = &kStrokes};                                              \
  ZV_AIMED_LINE_BOSS_OPERATIONS(set)
#include "stages/scene7/sc7_bolt_list.h"
#undef ZV_SC7_BOLT

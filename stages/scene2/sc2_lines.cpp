// The first boss's aimed lines: five shots on one heading at graded speeds,
// from muzzles 100 pixels below the boss's top edge. A line is freed whole,
// where it stands, when its first (slowest) shot leaves the keep area; the
// bomb does not free it.
#include <numbers>

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"

namespace {

constexpr int kPerLine = 5;
constexpr float kSpeeds[kPerLine] = {260, 280, 300, 320, 340};
constexpr float kTurn = std::numbers::pi_v<float> / 10;  // 18 degrees, clockwise on the screen

// What the sets of one picture share.
struct LineShape {
  float keepMargin;  // kept while -keepMargin <= x, y; x <= 800 [640]; y <= 600 [480]
  ShipBox box;
  AimedLook look;
};
constexpr LineShape kVal201{20, {10, 30, 20, 30}, {&SpriteAssets::VAL201, 20, 7}};
constexpr LineShape kVall301{30, {0, 30, 10, 30}, {&SpriteAssets::VALL301, 30, 1}};

// Where one line leaves and how it aims: at (PlayerX + aimK, PlayerY +
// aimK), turned by `turn`.
struct LineMuzzle {
  float x;
  float aimK;
  float turn = 0;
};

constexpr AimedLineSet LineRow(AimedShotRecord (&records)[kPerLine], const LineShape& shape, LineMuzzle m) {
  return {.records = records,
          .lines = 1,
          .perLine = kPerLine,
          .owner = BossOwner(Sc2BossState),
          .firstSlot = 0,
          .offsetX = m.x,
          .offsetY = 100,
          .aimK = m.aimK,
          .turn = m.turn,
          .speeds = kSpeeds,
          .bounds = {shape.keepMargin, static_cast<float>(ScreenLayout.rightOffscreen)},
          .freeing = LineFreeing::WholeLine,
          .bombClear = false,
          .box = shape.box,
          .look = shape.look,
          .drawsEveryRecord = true};
}

}  // namespace

#define ZV_SC2_LINE(set, shape, ...)                                       \
  AimedShotRecord set[kPerLine];                                           \
  constinit const AimedLineSet set##Set = LineRow(set, shape, {__VA_ARGS__}); \
  ZV_AIMED_LINE_BOSS_OPERATIONS(set)

// Launched only under mode flags that play never sets.
ZV_SC2_LINE(Sc2Val201A, kVal201, .x = 90, .aimK = 20)
ZV_SC2_LINE(Sc2Val201B, kVal201, .x = 330, .aimK = 20)
// Two muzzles, three lines each: one aimed at the ship, two turned 18
// degrees to either side.
ZV_SC2_LINE(Sc2Vall301A, kVall301, .x = 85, .aimK = 15, .turn = kTurn)
ZV_SC2_LINE(Sc2Vall301B, kVall301, .x = 85, .aimK = 9)
ZV_SC2_LINE(Sc2Vall301C, kVall301, .x = 85, .aimK = 9, .turn = -kTurn)
ZV_SC2_LINE(Sc2Vall301D, kVall301, .x = 325, .aimK = 15, .turn = kTurn)
ZV_SC2_LINE(Sc2Vall301E, kVall301, .x = 325, .aimK = 15)
ZV_SC2_LINE(Sc2Vall301F, kVall301, .x = 325, .aimK = 15, .turn = -kTurn)
ZV_SC2_LINE(Sc2Vall301G, kVall301, .x = 105, .aimK = 15)
ZV_SC2_LINE(Sc2Vall301H, kVall301, .x = 305, .aimK = 15)

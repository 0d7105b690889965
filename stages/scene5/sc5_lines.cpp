/*
 * Builds every AimedLine set of the boss by expanding sc5_line_list.h through ZV_SC5_LINE, which
 * gives each set its record array, a constinit AimedLineSet and its boss operations. Token pasting
 * turns the list's columns into fields: the speeds column picks kLineSpeeds or kDartSpeeds, the
 * turn column is multiplied by kTurnStep, and the slide column picks both the extra storage a
 * sliding line needs and its drift pointer. sc5_lines.h expands the same list for the
 * declarations, so both expansions must agree on which sets slide.
 */
#include "stages/scene5/sc5_lines.h"

#include <iterator>
#include <numbers>

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/scene5/sc5_boss.h"

namespace {

// Record 0, the slowest, leads the line out of the screen and frees it.
constexpr float kLineSpeeds[] = {170, 200, 230, 250, 270};
// The two eight-record darts that slide use all eight speeds, and the four five-record darts use
// the first five, 260 to 340; the static_assert in each set keeps n within its row.
constexpr float kDartSpeeds[] = {260, 280, 300, 320, 340, 360, 380, 400};
// Twelve steps make a full turn, so one step is pi/6, 30 degrees: a turn of +5 becomes 5 * pi/6,
// 150 degrees, and -6 becomes -pi, a half turn.
constexpr float kTurnStep = 2 * std::numbers::pi_v<float> / 12;

// Reached as k##slide, so Left gives -1 and Right +1; a None set pastes kNone, which
// ZV_SC5_SLIDE_None drops unused, so it needs no definition here.
constexpr int kLeft = -1, kRight = +1;

}  // namespace

// A line that slides keeps its timers and its slide row; the others have
// neither.
#define ZV_SC5_SLIDE_None(set, n, dir)
// The timers are defined at namespace scope to match the extern declaration sc5_lines.h makes for
// the same set, while the LineDrift stays in an unnamed namespace and points at them.
#define ZV_SC5_SLIDE_Left(set, n, dir)                                   \
  float set##SlideTimers[n];                                             \
  namespace {                                                            \
  constexpr LineDrift set##Slide{.timers = set##SlideTimers, .side = dir}; \
  }
// Right shares Left's body; only the direction argument, kRight instead of kLeft, differs.
#define ZV_SC5_SLIDE_Right ZV_SC5_SLIDE_Left
// These fill .drift: nullptr for a line with no slide, otherwise the address of the LineDrift made
// for that set just above.
#define ZV_SC5_DRIFT_None(set) nullptr
#define ZV_SC5_DRIFT_Left(set) &set##Slide
#define ZV_SC5_DRIFT_Right ZV_SC5_DRIFT_Left

// A line is freed whole where it stands once record 0 leaves the screen,
// never by the bomb; every record is drawn.
#define ZV_SC5_LINE(set, n, ox, oy, turnSteps, speedRow, slide)                                     \
  AimedShotRecord set[n];                                                                          \
  ZV_SC5_SLIDE_##slide(set, n, k##slide)                                                           \
  namespace {                                                                                      \
  static_assert((n) <= std::size(k##speedRow##Speeds));                                              \
  }                                                                                                \
  constinit const AimedLineSet set##Set{                                                           \
      .records = set,                                                                              \
      .lines = 1,                                                                                  \
      .perLine = n,                                                                                \
      .owner = BossOwner(Sc5BossState),                                                            \
      .firstSlot = 0,                                                                              \
      .offsetX = ox,                                                                               \
      .offsetY = oy,                                                                               \
      .aimK = 15,                                                                                  \
      .turn = (turnSteps) * kTurnStep,                                                             \
      .speeds = k##speedRow##Speeds,                                                                 \
      .bounds = {30, static_cast<float>(ScreenLayout.rightOffscreen)},                             \
      .freeing = LineFreeing::WholeLine,                                                           \
      .bombClear = false,                                                                          \
      .box = {0, 30, 10, 30},                                                                      \
      .look = {&SpriteAssets::VALL3011, 30, 1},                                                    \
      .drawsEveryRecord = true,                                                                    \
      .drift = ZV_SC5_DRIFT_##slide(set)};                                                         \
  ZV_AIMED_LINE_BOSS_OPERATIONS(set)
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE
#undef ZV_SC5_SLIDE_None
#undef ZV_SC5_SLIDE_Left
#undef ZV_SC5_SLIDE_Right
#undef ZV_SC5_DRIFT_None
#undef ZV_SC5_DRIFT_Left
#undef ZV_SC5_DRIFT_Right

// The first boss's aimed sets. Offsets are from the boss's top-left corner.
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"

// Four shots from four points of the body, symmetric about the centre line;
// nothing launches them.
AimedShotRecord Sc2Vall20A[AimedQuadRecords];
constinit const AimedQuadSet Sc2Vall20ASet{
    .records = Sc2Vall20A, .owner = BossOwner(Sc2BossState),
    .period = 630, .ticks = {100, 200, 300, 440, 500},
    .memberX = {150, 270, 90, 330}, .memberY = {100, 100, 150, 150},
    .speed = 180, .speedRandom = 30, .aimK = 20,
    .bounds = {20, static_cast<float>(ScreenLayout.rightOffscreen)}, .box = {10, 30, 20, 30},
    .picture = &SpriteAssets::VALL20, .size = 20};
ZV_AIMED_QUAD_OPERATIONS(Sc2Vall20A)

namespace {

// What the fans of one picture share.
struct FanLookRow {
  const int* picture;
  FanLook look;
  int cell, cells;
  AimedFlightBounds bounds;  // freed beyond -margin; the ship box
};
constexpr FanLookRow kVal40L{&SpriteAssets::VAL40L, FanLook::Rotated, 39, 1, {40, {-10, 30, 0, 30}, true}};
constexpr FanLookRow kVal20241{&SpriteAssets::VAL20241, FanLook::Strip, 20, 24, {20, {10, 30, 20, 30}, true}};
constexpr FanLookRow kVall20{&SpriteAssets::VALL20, FanLook::Strip, 20, 1, {20, {10, 30, 20, 30}, true}};

// One set's fans: from (boss x + x, boss y + 130), aimed at the ship's
// corner plus aimK, the group of 5 or 7 shots (centre 2 or 3) at one speed.
struct FanSchedule {
  float x, aimK, speed;
  int centre;
  int period;
  int ticks[AimedFanGroups];
};

template <int Count>
constexpr AimedFanSet FanRow(AimedShotRecord (&records)[Count], const FanLookRow& look, FanSchedule f) {
  static_assert(Count % AimedFanGroups == 0, "five equal groups");
  return {.records = records,
          .count = Count,
          .owner = BossOwner(Sc2BossState),
          .offsetX = f.x,
          .offsetY = 130,
          .aimOffset = f.aimK,
          .speed = f.speed,
          .centre = f.centre,
          .period = f.period,
          .ticks = {f.ticks[0], f.ticks[1], f.ticks[2], f.ticks[3], f.ticks[4]},
          .picture = look.picture,
          .look = look.look,
          .bounds = look.bounds,
          .animRandom = 7,
          .cell = look.cell,
          .cells = look.cells};
}

}  // namespace

#define ZV_SC2_FAN(set, count, look, ...)                                    \
  AimedShotRecord set[count];                                                \
  constinit const AimedFanSet set##Set = FanRow(set, look, {__VA_ARGS__});   \
  ZV_AIMED_FAN_BOSS_OPERATIONS(set)

// Five-shot fans from the boss's middle.
ZV_SC2_FAN(Sc2Val40LA, 25, kVal40L, .x = 200, .aimK = 10, .speed = 220, .centre = 2, .period = 260,
           .ticks = {40, 80, 120, 160, 200})
ZV_SC2_FAN(Sc2Val20241M, 25, kVal20241, .x = 210, .aimK = 20, .speed = 220, .centre = 2, .period = 260,
           .ticks = {40, 80, 120, 160, 200})
// Seven-shot fans. In Sc2Vall20B group 4's tick equals the period, so its
// records never leave.
ZV_SC2_FAN(Sc2Vall20B, 35, kVall20, .x = 210, .aimK = 20, .speed = 200, .centre = 3, .period = 150,
           .ticks = {30, 60, 90, 120, 150})
ZV_SC2_FAN(Sc2Val20241N, 35, kVal20241, .x = 210, .aimK = 20, .speed = 200, .centre = 3, .period = 130,
           .ticks = {20, 40, 60, 80, 100})

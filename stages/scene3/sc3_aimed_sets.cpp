// The second boss's aimed sets: the snakes, lines of five shots that
// stretch out as they fly, and the fans of 3, 7 or 11 shots. Offsets are
// from the boss's top-left corner.
#include <numbers>

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"

namespace {

// The snakes: from a left and a right muzzle, six lines each, turned from
// the aim in steps of 18 degrees (clockwise on the screen for a positive
// step). The whole line is freed, where it stands, once its slowest shot
// has left; the bomb leaves the snakes alone.
constexpr float kSnakeSpeeds[] = {170, 200, 230, 250, 270};
constexpr float kSnakeStep = 2 * std::numbers::pi_v<float> / 20;
constexpr float kLeftMuzzle = 115, kRightMuzzle = 355;

constexpr AimedLineSet Snake(AimedShotRecord (&records)[5], float muzzleX, int steps, const int* picture) {
  return {.records = records, .lines = 1, .perLine = 5, .owner = BossOwner(Sc3BossState), .firstSlot = 0,
          .offsetX = muzzleX, .offsetY = 100, .aimK = 15, .turn = static_cast<float>(steps) * kSnakeStep,
          .speeds = kSnakeSpeeds, .bounds = {30, static_cast<float>(ScreenLayout.rightOffscreen)},
          .freeing = LineFreeing::WholeLine, .bombClear = false, .box = {0, 30, 10, 30},
          .look = {picture, 30, 1}, .drawsEveryRecord = true};
}

}  // namespace

#define SC3_SNAKE(set, muzzle, steps, picture)                                       \
  AimedShotRecord set[5];                                                            \
  constinit const AimedLineSet set##Set = Snake(set, muzzle, steps, &SpriteAssets::picture); \
  ZV_AIMED_LINE_BOSS_OPERATIONS(set)
//        set          muzzle        steps  picture
SC3_SNAKE(Sc3Vall301A, kLeftMuzzle,  3,     VALL301)
SC3_SNAKE(Sc3Vall301B, kLeftMuzzle,  2,     VALL301)
SC3_SNAKE(Sc3Vall301C, kLeftMuzzle,  1,     VALL301)
SC3_SNAKE(Sc3Vall302A, kLeftMuzzle,  0,     VALL302)
SC3_SNAKE(Sc3Vall301D, kLeftMuzzle,  -1,    VALL301)
SC3_SNAKE(Sc3Vall301E, kLeftMuzzle,  -2,    VALL301)
SC3_SNAKE(Sc3Vall301F, kRightMuzzle, -3,    VALL301)
SC3_SNAKE(Sc3Vall301G, kRightMuzzle, -2,    VALL301)
SC3_SNAKE(Sc3Vall301H, kRightMuzzle, -1,    VALL301)
SC3_SNAKE(Sc3Vall302B, kRightMuzzle, 0,     VALL302)
SC3_SNAKE(Sc3Vall301I, kRightMuzzle, 1,     VALL301)
SC3_SNAKE(Sc3Vall301J, kRightMuzzle, 2,     VALL301)
#undef SC3_SNAKE

// The fans: five groups of 3, 7 or 11 shots 12 degrees apart, centred on the
// aim, from muzzles 130 below the boss's top.
#define SC3_FAN(set, count, muzzle)                                                                      \
  AimedShotRecord set[count];                                                                            \
  constinit const AimedFanSet set##Set =                                                                 \
      BossLargeFan(set, count, BossOwner(Sc3BossState), muzzle, &SpriteAssets::VAL40L2);                 \
  ZV_AIMED_FAN_BOSS_OPERATIONS(set)
//      set          records  muzzle
SC3_FAN(Sc3Val40l2A, 15,      130)
SC3_FAN(Sc3Val40l2B, 15,      330)
SC3_FAN(Sc3Val40l2C, 35,      110)
SC3_FAN(Sc3Val40l2D, 35,      350)
SC3_FAN(Sc3Val40l2E, 55,      230)
SC3_FAN(Sc3Val40l2F, 55,      100)
SC3_FAN(Sc3Val40l2G, 55,      360)
#undef SC3_FAN

// The first boss's aimed sets. Offsets are from the boss's top-left corner.
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/stage1/sc2_boss.h"
#include "stages/stage1/sc2_boss_sets.h"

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

constexpr AimedFlightBounds kSmallFanBounds{20, {10, 30, 20, 30}, true};

}  // namespace

// Five-shot fans of the large turned picture, from the boss's middle.
AimedShotRecord Sc2Val40LA[25];
constinit const AimedFanSet Sc2Val40LASet{
    .records = Sc2Val40LA, .count = 25, .owner = BossOwner(Sc2BossState),
    .offsetX = 200, .offsetY = 130, .aimOffset = 10, .speed = 220, .centre = 2,
    .period = 260, .ticks = {40, 80, 120, 160, 200},
    .picture = &SpriteAssets::VAL40L, .look = FanLook::Rotated, .bounds = {40, {-10, 30, 0, 30}, true},
    .animRandom = 7, .cell = 39, .cells = 1};
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc2Val40LA)

AimedShotRecord Sc2Val20241M[25];
constinit const AimedFanSet Sc2Val20241MSet{
    .records = Sc2Val20241M, .count = 25, .owner = BossOwner(Sc2BossState),
    .offsetX = 210, .offsetY = 130, .aimOffset = 20, .speed = 220, .centre = 2,
    .period = 260, .ticks = {40, 80, 120, 160, 200},
    .picture = &SpriteAssets::VAL20241, .look = FanLook::Strip, .bounds = kSmallFanBounds,
    .animRandom = 7, .cell = 20, .cells = 24};
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc2Val20241M)

// Seven-shot fans; group 4's tick equals the period, so its records never
// leave.
AimedShotRecord Sc2Vall20B[35];
constinit const AimedFanSet Sc2Vall20BSet{
    .records = Sc2Vall20B, .count = 35, .owner = BossOwner(Sc2BossState),
    .offsetX = 210, .offsetY = 130, .aimOffset = 20, .speed = 200, .centre = 3,
    .period = 150, .ticks = {30, 60, 90, 120, 150},
    .picture = &SpriteAssets::VALL20, .look = FanLook::Strip, .bounds = kSmallFanBounds,
    .animRandom = 7, .cell = 20, .cells = 1};
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc2Vall20B)

AimedShotRecord Sc2Val20241N[35];
constinit const AimedFanSet Sc2Val20241NSet{
    .records = Sc2Val20241N, .count = 35, .owner = BossOwner(Sc2BossState),
    .offsetX = 210, .offsetY = 130, .aimOffset = 20, .speed = 200, .centre = 3,
    .period = 130, .ticks = {20, 40, 60, 80, 100},
    .picture = &SpriteAssets::VAL20241, .look = FanLook::Strip, .bounds = kSmallFanBounds,
    .animRandom = 7, .cell = 20, .cells = 24};
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc2Val20241N)

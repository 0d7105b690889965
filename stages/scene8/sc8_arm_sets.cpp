// The fifth boss's arm pieces: two fall straight from the boss's sides, two
// diagonally towards the middle. Offsets are from the boss's top-left corner.
#include "game/sprite_assets.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"

namespace {

// Every arm piece belongs to the scene-8 boss, and their launch offsets are measured from its
// corner.
constexpr BulletOwner kBoss = BossOwner(Sc8BossState);
// The diagonal pieces also use this value as their sideways speed, so they move 150 across for
// each 150 down, at 45 degrees.
constexpr float kArmSpeed = 150;
// The narrow box is for the 80-wide pieces. The wide box's first value is 40 lower, matching the
// 40 extra pixels of the 120-wide pictures.
constexpr ShipBox kNarrowArmBox{-50, 30, -80, 30};
constexpr ShipBox kWideArmBox{-90, 30, -80, 30};

}  // namespace

// This piece spans x 20 to 100 and Valarm32A spans 360 to 440, so each sits 20 pixels in from an
// edge of the 460-wide boss.
ShotRecord Sc8Valarm31A[ArmDropRecords];
constinit const ArmDropSet Sc8Valarm31ASet{
    .records = Sc8Valarm31A, .owner = kBoss, .launchX = 20, .launchY = 110,
    .fallSpeed = kArmSpeed, .sideways = 0, .bombClear = true, .box = kNarrowArmBox,
    .picture = &SpriteAssets::VALARM31, .width = 80, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc8Valarm31A)

ShotRecord Sc8Valarm32A[ArmDropRecords];
constinit const ArmDropSet Sc8Valarm32ASet{
    .records = Sc8Valarm32A, .owner = kBoss, .launchX = 360, .launchY = 110,
    .fallSpeed = kArmSpeed, .sideways = 0, .bombClear = true, .box = kNarrowArmBox,
    .picture = &SpriteAssets::VALARM32, .width = 80, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc8Valarm32A)

ShotRecord Sc8Valarm33A[ArmDropRecords];
// The diagonal pieces launch at y 30, higher than the straight pieces at 110.
constinit const ArmDropSet Sc8Valarm33ASet{
    .records = Sc8Valarm33A, .owner = kBoss, .launchX = 38, .launchY = 30,
    .fallSpeed = kArmSpeed, .sideways = kArmSpeed, .bombClear = true, .box = kWideArmBox,
    .picture = &SpriteAssets::VALARM33, .width = 120, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc8Valarm33A)

ShotRecord Sc8Valarm34A[ArmDropRecords];
// The sideways sign sends each piece towards the middle: positive for the left piece, negative for
// this right one.
constinit const ArmDropSet Sc8Valarm34ASet{
    .records = Sc8Valarm34A, .owner = kBoss, .launchX = 342, .launchY = 30,
    .fallSpeed = kArmSpeed, .sideways = -kArmSpeed, .bombClear = true, .box = kWideArmBox,
    .picture = &SpriteAssets::VALARM34, .width = 120, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc8Valarm34A)

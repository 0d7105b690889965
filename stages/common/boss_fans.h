// The slow pellet fans that the third and fourth bosses carry alike: five
// groups a cycle of 200 calls, at 150 pixels a second, from the glowing
// strip; after the reset they rest at -3 pi / 580, shallower than most aimed
// sets. A row gives the owner and the muzzle from its corner.
#pragma once

#include <numbers>

#include "enemies/bullets/aimed_fan.h"
#include "game/sprite_assets.h"

constexpr PelletFanRow BossSlowPelletFan(BulletOwner owner, float offsetX, float offsetY) {
  return {.owner = owner,
          .offsetX = offsetX,
          .offsetY = offsetY,
          .speed = 150,
          .period = 200,
          .ticks = {20, 40, 90, 110, 160},
          .picture = &SpriteAssets::VAL20241,
          .restHeading = -3 * std::numbers::pi_v<float> / 580};
}

// The single curling whips that the bosses throw: one group of seven
// segments, segment 0 the slowest and segment 6, the head, the fastest,
// whose turn is held once its timer passes 17. A row gives the muzzle from
// the boss's corner, the sense (-1 curls left, +1 is its mirror), the turn
// divisor N (the heading turns by 2 pi / N per move) and the pictures of
// segments 0 to 5 and of the head.
#pragma once

#include <numbers>

#include "enemies/bullets/curling_whip.h"
#include "game/sprite_assets.h"

inline constexpr float BossWhipSpeeds[WhipLength] = {163, 171, 178, 184, 188, 191, 193};

constexpr CurlingWhipSet BossWhip(WhipSegment (&segments)[WhipLength], BulletOwner owner, float offsetX,
                                  float offsetY, int sense, float turnDivisor, const int* bodyPicture,
                                  const int* headPicture) {
  return {.segments = segments,
          .groups = 1,
          .owner = owner,
          .offsetX = offsetX,
          .offsetY = offsetY,
          .sense = sense,
          .speeds = BossWhipSpeeds,
          .turnStep = 2 * std::numbers::pi_v<float> / turnDivisor,
          .turnLimit = 17,
          .bodyPicture = bodyPicture,
          .headPicture = headPicture};
}

// A boss whip's segments, its row and its operations by the set's name.
#define ZV_BOSS_WHIP(set, owner, ox, oy, sense, divisor, body, head)                          \
  WhipSegment set[WhipLength];                                                                \
  constinit const CurlingWhipSet set##Set =                                                   \
      BossWhip(set, owner, ox, oy, sense, divisor, &SpriteAssets::body, &SpriteAssets::head); \
  ZV_CURLING_WHIP_BOSS_OPERATIONS(set)

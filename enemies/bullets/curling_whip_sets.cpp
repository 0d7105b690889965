// The six CurlingWhip sets, each a row of the list over its own segments,
// with its named operations calling the kind.
#include "enemies/bullets/curling_whip_sets.h"

#include <numbers>

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

namespace {

// Segment 0 is the slowest, segment 6 the fastest.
constexpr float kSzak10[WhipLength] = {223, 231, 238, 244, 248, 251, 253};
// Each entry is 60 below the matching kSzak10 entry: segment 0 flies at 163 instead of 223.
constexpr float kSzak50L[WhipLength] = {163, 171, 178, 184, 188, 191, 193};
// Each entry is 40 above the kSzak10 one, so the right owner's segments fly 100 pixels per second
// faster than the left owner's.
constexpr float kSzak50R[WhipLength] = {263, 271, 278, 284, 288, 291, 293};

}  // namespace

// Each row defines its segment array, checks that its group count equals the length of the owner's
// table, and forwards four operations to the kind. The turn column is a divisor: 160 gives pi/160,
// about 0.0196 radians or 1.125 degrees per move.
#define ZV_CURLING_WHIP(set, owner, groups, ox, oy, sense, speeds, turn, limit, body, head)              \
  WhipSegment set[(groups) * WhipLength];                                                              \
  static_assert(groups == sizeof(owner) / sizeof(owner[0]));                                           \
  constinit const CurlingWhipSet set##Set{set,   groups, FamilyOwner(owner), ox, oy, sense, speeds,                 \
                                          std::numbers::pi_v<float> / (turn), limit,                   \
                                          &SpriteAssets::body, &SpriteAssets::head};                    \
  void set##_Fire() { CurlingWhip_Fire(set##Set); }                                                    \
  void set##_Move() { CurlingWhip_Move(set##Set); }                                                    \
  void set##_Draw() { CurlingWhip_Draw(set##Set); }                                                    \
  void set##_Park() { CurlingWhip_Park(set##Set); }
#include "enemies/bullets/curling_whip_list.h"
#undef ZV_CURLING_WHIP

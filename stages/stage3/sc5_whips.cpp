#include "stages/stage3/sc5_whips.h"

#include <numbers>

#include "game/sprite_assets.h"
#include "stages/stage3/sc5_boss.h"

namespace {

// Segment 0 is the slowest; segment 6, the fastest, is the whip's head.
constexpr float kSpeeds[WhipLength] = {163, 171, 178, 184, 188, 191, 193};
constexpr float kTurnLimit = 17;

}  // namespace

// Columns: the launch point from the boss's corner, the sense (-1 curls
// left, +1 is its mirror), the turn divisor N (the heading turns by 2 pi / N
// per move), the pictures of segments 0 to 5 and of the head.
#define ZV_SC5_WHIP(set, ox, oy, curl, divisor, body, head)                                    \
  WhipSegment set[WhipLength];                                                                 \
  constinit const CurlingWhipSet set##Set{.segments = set,                                     \
                                          .groups = 1,                                         \
                                          .owner = BossOwner(Sc5BossState),                    \
                                          .offsetX = ox,                                       \
                                          .offsetY = oy,                                       \
                                          .sense = curl,                                       \
                                          .speeds = kSpeeds,                                   \
                                          .turnStep = 2 * std::numbers::pi_v<float> / divisor, \
                                          .turnLimit = kTurnLimit,                             \
                                          .bodyPicture = &SpriteAssets::body,                  \
                                          .headPicture = &SpriteAssets::head};                 \
  void set##_Spawn() { CurlingWhip_Fire(set##Set); }                                           \
  void set##_Move() { CurlingWhip_Move(set##Set); }                                            \
  void set##_Draw() { CurlingWhip_Draw(set##Set); }                                            \
  void set##_Park() { CurlingWhip_Park(set##Set); }

//          set           ox   oy  sense  N    body      head
ZV_SC5_WHIP(Sc5Val3017aA, 205, 30, -1,    280, VAL3017A, VALL3017)
ZV_SC5_WHIP(Sc5Val3018aA, 205, 30, +1,    280, VAL3018A, VALL3018)
ZV_SC5_WHIP(Sc5Val3017aB, 165, 20, -1,    320, VAL3017A, VALL3017)
ZV_SC5_WHIP(Sc5Val3018aB, 245, 20, +1,    320, VAL3018A, VALL3018)
#undef ZV_SC5_WHIP

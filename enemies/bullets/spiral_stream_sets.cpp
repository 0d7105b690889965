// The four SpiralStream sets of the side single enemies, each a row of the
// list and its own records, with its named operations calling the kind.
#include "enemies/bullets/spiral_stream_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

#define ZV_SPIRAL_STREAM(set, owner, counter, ox, oy, speed, period, wrap, step, turn, flight, picture, base, margin, \
                         boxLeft, boxTop)                                                                            \
  AimedShotRecord set[SpiralStreamRecords];                                                                          \
  constinit const SpiralStreamSet set##Set{set,    FamilyOwner(owner, &EnemyRecord::counter), ox,                              \
                                           oy,     speed,     period,                wrap,                            \
                                           step,   turn,      flight,                &SpriteAssets::picture,          \
                                           base,   {margin, {boxLeft, 30, boxTop, 30}, true}};                        \
  void set##_Fire() { SpiralStream_Fire(set##Set); }                                                                 \
  void set##_FireOne(int k, int n) { SpiralStream_FireOne(set##Set, k, n); }                                         \
  void set##_Move() { SpiralStream_Move(set##Set); }                                                                 \
  void set##_Draw() { SpiralStream_Draw(set##Set); }                                                                 \
  void set##_Park() { SpiralStream_Park(set##Set); }
#include "enemies/bullets/spiral_stream_list.h"
#undef ZV_SPIRAL_STREAM

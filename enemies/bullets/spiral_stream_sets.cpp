// The four SpiralStream sets of the side single enemies, each a row of the
// list and its own records, with its named operations calling the kind.
#include "enemies/bullets/spiral_stream_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

// Each row builds one ring that spans all SpiralStreamRecords records, so i / ring is always 0 and
// every shot flies at the row's own speed. headingBase 1 gives record i the heading index i + 1.
// FireOne counts k from 1 and passes record k - 1 with heading n as given. Members not named in
// the designated initializer keep their defaults: angleSign -1, the standard turned size, and both
// ring flags false. stripCells 0 selects turned drawing. The counter is chosen by member pointer,
// so Szak53L's two sets, on fireCounterA and fireCounterB, keep separate schedules.
#define ZV_SPIRAL_STREAM(set, owner_, counter_, ox, oy, speed_, period_, wrap, step_, turn_, flight, picture_, base, \
                         margin, boxLeft, boxTop)                                                                    \
  AimedShotRecord set[SpiralStreamRecords];                                                                          \
  constinit const SpiralStreamSet set##Set{.records = set,                                                           \
                                           .count = SpiralStreamRecords,                                             \
                                           .ring = SpiralStreamRecords,                                              \
                                           .owner = FamilyOwner(owner_, &EnemyRecord::counter_),                     \
                                           .offsetX = ox,                                                            \
                                           .offsetY = oy,                                                            \
                                           .speed = speed_,                                                          \
                                           .ringSpeedStep = 0,                                                       \
                                           .period = period_,                                                        \
                                           .wrapTo = wrap,                                                           \
                                           .step = step_,                                                            \
                                           .headingBase = 1,                                                         \
                                           .turn = turn_,                                                            \
                                           .sense = flight,                                                          \
                                           .picture = &SpriteAssets::picture_,                                       \
                                           .angleBase = base,                                                        \
                                           .stripCell = 0,                                                           \
                                           .stripCells = 0,                                                          \
                                           .bounds = {margin, {boxLeft, 30, boxTop, 30}, true},                      \
                                           .animRandom = 0};                                                         \
  void set##_Fire() { SpiralStream_Fire(set##Set); }                                                                 \
  void set##_FireOne(int k, int n) { SpiralStream_Launch(set##Set, k - 1, n); }                                      \
  void set##_Move() { SpiralStream_Move(set##Set); }                                                                 \
  void set##_Draw() { SpiralStream_Draw(set##Set); }                                                                 \
  void set##_Park() { SpiralStream_Park(set##Set); }
#include "enemies/bullets/spiral_stream_list.h"
#undef ZV_SPIRAL_STREAM

// The SpiralStream sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak53LVall3013_Fire,
// Szak53LVall3013_FireOne, Szak53LVall3013_Move, Szak53LVall3013_Draw, and
// Szak53LVall3013_Park for the reset).
#pragma once

#include "enemies/bullets/spiral_stream.h"

// Records are numbered 1 to SpiralStreamRecords: record k is the k-th shot
// of a cycle and lies at index k - 1.
constexpr int SpiralStreamRecords = 35;

#define ZV_SPIRAL_STREAM(set, owner, counter, ox, oy, speed, period, wrap, step, turn, flight, picture, base, margin, \
                         boxLeft, boxTop)                                                                            \
  extern AimedShotRecord set[SpiralStreamRecords];                                                                   \
  extern const SpiralStreamSet set##Set;                                                                             \
  void set##_Fire();                                                                                                 \
  void set##_FireOne(int k, int n);                                                                                  \
  void set##_Move();                                                                                                 \
  void set##_Draw();                                                                                                 \
  void set##_Park();
#include "enemies/bullets/spiral_stream_list.h"
#undef ZV_SPIRAL_STREAM

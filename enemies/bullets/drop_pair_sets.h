// The DropPair sets of the common families: each one's table of records, its
// row, and its operations by the set's name (Szak51Val405A_Fire,
// Szak51Val405A_FirePair, Szak51Val405A_Move, Szak51Val405A_Draw, and
// Szak51Val405A_Park for the reset).
#pragma once

#include "enemies/bullets/aiming.h"
#include "enemies/bullets/drop_pair.h"

#define ZV_DROP_PAIR(set, owner, period, left, right, rowY, fall, drift, leftCell, rightCell) \
  extern AimedShotRecord set[DropPairRecords];                                            \
  extern const DropPairSet<AimedShotRecord> set##Set;                                     \
  void set##_Fire();                                                                      \
  void set##_FirePair(int i, int first);                                                  \
  void set##_Move();                                                                      \
  void set##_Draw();                                                                      \
  void set##_Park();
#include "enemies/bullets/drop_pair_list.h"
#undef ZV_DROP_PAIR

// The per-stage reset of a family DropPair set: every record parked with its
// counter and aim at rest; no random draw.
void DropPair_ParkAimed(const DropPairSet<AimedShotRecord>& set);

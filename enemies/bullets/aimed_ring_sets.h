// The AimedRing sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak52CVal3B_Fire,
// Szak52CVal3B_FireOne, Szak52CVal3B_Move, Szak52CVal3B_Draw, and
// Szak52CVal3B_Park for the reset).
#pragma once

#include "enemies/bullets/aimed_ring.h"

#define ZV_AIMED_RING(set, owner, rings, size, ox, oy, speed, k, period, first, step, picture, margin, boxLeft, \
                      boxTop, anim)                                                                           \
  extern AimedShotRecord set[(rings) * (size)];                                                               \
  extern const AimedRingSet set##Set;                                                                         \
  void set##_Fire();                                                                                          \
  void set##_FireOne(int i);                                                                                  \
  void set##_Move();                                                                                          \
  void set##_Draw();                                                                                          \
  void set##_Park();
#include "enemies/bullets/aimed_ring_list.h"
#undef ZV_AIMED_RING

// The AimedFan sets of the common families: each one's table of records, its
// row, and its operations by the set's name (Szak52LVall302_Fire,
// Szak52LVall302_FireOne, Szak52LVall302_Move, Szak52LVall302_Draw, and
// Szak52LVall302_Park for the reset).
#pragma once

#include "enemies/bullets/aimed_fan.h"

#define ZV_AIMED_FAN_SELF(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, \
                          boxLeft, boxTop, anim)                                                              \
  extern AimedShotRecord set[n];                                                                              \
  extern const AimedFanSet set##Set;                                                                          \
  void set##_Fire();                                                                                          \
  void set##_Move();                                                                                          \
  void set##_Draw();                                                                                          \
  void set##_Park();
#define ZV_AIMED_FAN(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, boxLeft, \
                     boxTop, anim)                                                                               \
  ZV_AIMED_FAN_SELF(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, boxLeft,  \
                    boxTop, anim)                                                                                \
  void set##_FireOne(int i, int first);
#include "enemies/bullets/aimed_fan_list.h"
#undef ZV_AIMED_FAN
#undef ZV_AIMED_FAN_SELF

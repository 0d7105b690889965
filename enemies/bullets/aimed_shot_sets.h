// The AimedShot sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak6AVall302_Fire,
// Szak6AVall302_Move, Szak6AVall302_Draw, and Szak6AVall302_Park for the
// reset).
#pragma once

#include "enemies/bullets/aimed_shot.h"

#define ZV_AIMED_SHOT(set, owner, slots, ox, oy, speed, speedRandom, k, shape, anim, clearsAim) \
  extern AimedShotRecord set[slots];                                                              \
  extern const AimedShotSet set##Set;                                                             \
  void set##_Fire();                                                                              \
  void set##_Move();                                                                              \
  void set##_Draw();                                                                              \
  void set##_Park();
#include "enemies/bullets/aimed_shot_list.h"
#undef ZV_AIMED_SHOT

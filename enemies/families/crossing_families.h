// Move and Draw of the falling, rising, side and wave families, by the
// family's name (Szak10_Move, Szak21C_Draw...); their Spawn, SpawnTick and
// Hit are in families.h.
#pragma once

#include "enemies/families/crossing_behaviour.h"
#include "enemies/families/families.h"

#define ZV_CROSSING_FAMILY(name)          \
  extern const CrossingFamily name##Crossing; \
  void name##_Move();                     \
  void name##_Draw();
#include "enemies/families/crossing_family_list.h"
#undef ZV_CROSSING_FAMILY

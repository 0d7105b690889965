// The FormationDrop sets of the single enemies: each one's records, its row,
// and its operations by the set's name (Szak54LVal20241_Fire, _Move, _Draw,
// and _Park for the reset).
#pragma once

#include "enemies/bullets/formation_drop.h"

#define ZV_FORMATION_DROP(set, owner, n, block, fall, picture, cells, blit) \
  extern ShotRecord set[n];                                               \
  extern const FormationDropSet set##Set;                               \
  void set##_Fire();                                                    \
  void set##_Move();                                                    \
  void set##_Draw();                                                    \
  void set##_Park();
#include "enemies/bullets/formation_drop_list.h"
#undef ZV_FORMATION_DROP

// The AimedLine sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak30AVal20241A_Fire,
// _Move, _Draw, and _Park for the reset).
#pragma once

#include "enemies/bullets/aimed_line.h"

#define ZV_AIMED_LINE(set, owner, slot, lines, n, ox, oy, shape, picture, ...) \
  extern AimedShotRecord set[(lines) * (n)];                                   \
  extern const AimedLineSet set##Set;                                          \
  void set##_Fire();                                                           \
  void set##_Move();                                                           \
  void set##_Draw();                                                           \
  void set##_Park();
#include "enemies/bullets/aimed_line_list.h"
#undef ZV_AIMED_LINE

// The GradedColumn sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak22AVal151l_Fire,
// Szak22AVal151l_Move, Szak22AVal151l_Draw, and Szak22AVal151l_Park for the
// reset).
#pragma once

#include "enemies/bullets/graded_column.h"

#define ZV_GRADED_COLUMN(set, owner, slots, picture, left, width, ox, oy, drift, slant, top, boxLeft) \
  extern ShotRecord set[GradedColumnGroup * (slots)];                                               \
  extern const GradedColumnSet set##Set;                                                            \
  void set##_Fire();                                                                                \
  void set##_Move();                                                                                \
  void set##_Draw();                                                                                \
  void set##_Park();
#include "enemies/bullets/graded_column_list.h"
#undef ZV_GRADED_COLUMN

// The named Move and Draw of every crossing family, each a call of the
// crossing behaviour with the family's row.
#include "enemies/families/crossing_families.h"

#define ZV_CROSSING_FAMILY(name)                                  \
  void name##_Move() { CrossingFamily_Move(name##Crossing); }     \
  void name##_Draw() { CrossingFamily_Draw(name##Crossing); }
#include "enemies/families/crossing_family_list.h"
#undef ZV_CROSSING_FAMILY

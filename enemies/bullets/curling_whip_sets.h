// The CurlingWhip sets of the common families: each one's segments, its row,
// and its operations by the set's name (Szak10Vall3015_Fire, _Move, _Draw,
// and _Park for the reset).
#pragma once

#include "enemies/bullets/curling_whip.h"

#define ZV_CURLING_WHIP(set, owner, groups, ox, oy, sense, speeds, turn, limit, body, head) \
  extern WhipSegment set[(groups) * WhipLength];                                          \
  extern const CurlingWhipSet set##Set;                                                   \
  void set##_Fire();                                                                      \
  void set##_Move();                                                                      \
  void set##_Draw();                                                                      \
  void set##_Park();
#include "enemies/bullets/curling_whip_list.h"
#undef ZV_CURLING_WHIP

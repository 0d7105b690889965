// The curling whips of the third stage's boss: single whips of seven
// segments from near the middle of the boss, two curling left and their
// mirrors curling right.
#pragma once

#include "enemies/bullets/curling_whip.h"

#define ZV_SC5_WHIP(set)                \
  extern WhipSegment set[WhipLength];   \
  extern const CurlingWhipSet set##Set; \
  void set##_Spawn();                   \
  void set##_Move();                    \
  void set##_Draw();                    \
  void set##_Park();
ZV_SC5_WHIP(Sc5Val3017aA)
ZV_SC5_WHIP(Sc5Val3018aA)
ZV_SC5_WHIP(Sc5Val3017aB)
ZV_SC5_WHIP(Sc5Val3018aB)
#undef ZV_SC5_WHIP

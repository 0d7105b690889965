// The aimed lines of the third stage's boss: lines of five shots from two
// muzzles, aimed at the ship and turned by whole 30-degree steps, and the
// faster darts from four launch points, two of them eight shots long and
// sliding sideways at first.
#pragma once

#include "enemies/bullets/aimed_line.h"

#define ZV_SC5_LINE(set, n, ox, oy, turn, speeds, slide) \
  extern float set##SlideTimers[n];                      \
  ZV_AIMED_LINE_BOSS_DECLARE(set, n)
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE

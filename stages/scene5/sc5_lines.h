// The aimed lines of the third stage's boss: lines of five shots from two
// muzzles, aimed at the ship and turned by whole 30-degree steps, and the
// faster darts from four launch points, two of them eight shots long and
// sliding sideways at first.
#pragma once

#include "enemies/bullets/aimed_line.h"

// Only a line that slides keeps slide timers, one per record.
#define ZV_SC5_SLIDE_TIMERS_None(set, n)
#define ZV_SC5_SLIDE_TIMERS_Left(set, n) extern float set##SlideTimers[n];
#define ZV_SC5_SLIDE_TIMERS_Right ZV_SC5_SLIDE_TIMERS_Left

#define ZV_SC5_LINE(set, n, ox, oy, turn, speeds, slide) \
  ZV_SC5_SLIDE_TIMERS_##slide(set, n)                    \
  ZV_AIMED_LINE_BOSS_DECLARE(set, n)
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE
#undef ZV_SC5_SLIDE_TIMERS_None
#undef ZV_SC5_SLIDE_TIMERS_Left
#undef ZV_SC5_SLIDE_TIMERS_Right

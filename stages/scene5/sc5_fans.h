// The fans of the third stage's boss: fans of 3 to 15 large shots from the
// boss's centre line and a point either side, and two sets of small
// three-shot fans from far left and far right.
#pragma once

#include "enemies/bullets/aimed_fan.h"

#define ZV_SC5_FAN(set, count) ZV_AIMED_FAN_BOSS_DECLARE(set, count)
#include "stages/scene5/sc5_fan_list.h"
#undef ZV_SC5_FAN

ZV_AIMED_FAN_BOSS_DECLARE(Sc5Val20241C, 15)
ZV_AIMED_FAN_BOSS_DECLARE(Sc5Val20241D, 15)

// The curling whips of the third stage's boss: single whips of seven
// segments from near the middle of the boss, two curling left and their
// mirrors curling right.
#pragma once

#include "enemies/bullets/curling_whip.h"

ZV_CURLING_WHIP_BOSS_DECLARE(Sc5Val3017aA)
ZV_CURLING_WHIP_BOSS_DECLARE(Sc5Val3018aA)
ZV_CURLING_WHIP_BOSS_DECLARE(Sc5Val3017aB)
ZV_CURLING_WHIP_BOSS_DECLARE(Sc5Val3018aB)

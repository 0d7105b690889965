// The curling whips of the third stage's boss: single whips of seven
// segments from near the middle of the boss, two curling left and their
// mirrors curling right.
#pragma once

#include "stages/common/boss_whips.h"

ZV_BOSS_WHIP_DECLARE(Sc5Val3017aA)
ZV_BOSS_WHIP_DECLARE(Sc5Val3018aA)
ZV_BOSS_WHIP_DECLARE(Sc5Val3017aB)
ZV_BOSS_WHIP_DECLARE(Sc5Val3018aB)

// The falling sets and the rings of the third stage's boss: V rows, twin
// drops, split drops, and two rings that nothing launches.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"
#include "stages/common/boss_rings.h"

ZV_V_ROW_DECLARE(Sc5Vall20A, 50)
ZV_V_ROW_DECLARE(Sc5Vall20B, 50)
ZV_V_ROW_DECLARE(Sc5Vall20C, 50)
ZV_V_ROW_DECLARE(Sc5Vall20D, 50)
ZV_V_ROW_DECLARE(Sc5Vall20E, 50)
ZV_V_ROW_DECLARE(Sc5Val20241E, 50)
ZV_V_ROW_DECLARE(Sc5Val20241F, 50)

ZV_DROP_PAIR_BOSS_DECLARE(Sc5Val405A)
ZV_DROP_PAIR_BOSS_DECLARE(Sc5Val405B)
ZV_DROP_PAIR_BOSS_DECLARE(Sc5Val405C)

ZV_SPLIT_DROP_DECLARE(Sc5Val13A, 2)
ZV_SPLIT_DROP_DECLARE(Sc5Val13B, 2)
ZV_SPLIT_DROP_DECLARE(Sc5Val13C, 2)
ZV_SPLIT_DROP_DECLARE(Sc5Val13D, 3)
ZV_SPLIT_DROP_DECLARE(Sc5Val13E, 3)
ZV_SPLIT_DROP_DECLARE(Sc5Val13F, 3)
ZV_SPLIT_DROP_DECLARE(Sc5Val13G, 3)
ZV_SPLIT_DROP_DECLARE(Sc5Val13H, 3)
ZV_SPLIT_DROP_DECLARE(Sc5Val13I, 4)

constexpr int Sc5RingRecords = BossRingRecords;
ZV_AIMED_RING_BOSS_DECLARE(Sc5Val20241A, Sc5RingRecords)
ZV_AIMED_RING_BOSS_DECLARE(Sc5Val20241B, Sc5RingRecords)

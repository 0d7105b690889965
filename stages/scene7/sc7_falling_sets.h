// The scene-7 boss's sets other than its bolts: twin drops, V rows of five,
// one ring of thirty shots and split drops that no attack launches.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"

constexpr int Sc7VRowRecords = 50;
constexpr int Sc7RingRecords = 300;

ZV_DROP_PAIR_BOSS_DECLARE(Sc7Val405A)
ZV_DROP_PAIR_BOSS_DECLARE(Sc7Val405B)

ZV_V_ROW_DECLARE(Sc7Val20241A, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val401A, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val401B, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val401C, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val401D, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val20241B, Sc7VRowRecords)
ZV_V_ROW_DECLARE(Sc7Val20241C, Sc7VRowRecords)

ZV_AIMED_RING_BOSS_DECLARE(Sc7Val20241D, Sc7RingRecords)

ZV_SPLIT_DROP_DECLARE(Sc7Val1A, 2)
ZV_SPLIT_DROP_DECLARE(Sc7Val1B, 2)
ZV_SPLIT_DROP_DECLARE(Sc7Val1C, 2)
ZV_SPLIT_DROP_DECLARE(Sc7Val1D, 3)
ZV_SPLIT_DROP_DECLARE(Sc7Val1E, 3)
ZV_SPLIT_DROP_DECLARE(Sc7Val1F, 3)
ZV_SPLIT_DROP_DECLARE(Sc7Val1G, 3)
ZV_SPLIT_DROP_DECLARE(Sc7Val1H, 3)
ZV_SPLIT_DROP_DECLARE(Sc7Val1I, 4)

// The scene-4 boss's own bullet sets: five V rows, five split drops and two
// rings that nothing launches, each by its set's name (_Spawn, _Move, _Draw,
// _Park and the kind's Launch).
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"
#include "stages/common/boss_rings.h"

constexpr int Sc4VRowRecords = 50;
constexpr int Sc4RingRecords = BossRingRecords;

ZV_V_ROW_DECLARE(Sc4Vall20A, Sc4VRowRecords)
ZV_V_ROW_DECLARE(Sc4Vall20B, Sc4VRowRecords)
ZV_V_ROW_DECLARE(Sc4Vall20C, Sc4VRowRecords)
ZV_V_ROW_DECLARE(Sc4Vall20D, Sc4VRowRecords)
ZV_V_ROW_DECLARE(Sc4Vall20E, Sc4VRowRecords)

ZV_SPLIT_DROP_DECLARE(Sc4Val12A, 2)
ZV_SPLIT_DROP_DECLARE(Sc4Val12B, 3)
ZV_SPLIT_DROP_DECLARE(Sc4Val12C, 3)
ZV_SPLIT_DROP_DECLARE(Sc4Val12D, 3)
ZV_SPLIT_DROP_DECLARE(Sc4Val12E, 4)

ZV_AIMED_RING_BOSS_DECLARE(Sc4Val20241A, Sc4RingRecords)
ZV_AIMED_RING_BOSS_DECLARE(Sc4Val20241B, Sc4RingRecords)

// The stage-content reset of these sets.
void Sc4BossSets_Park();
// Every boss set the scene-4 frame moves then draws, in the frame's order,
// the second boss's sets it launches included.
void Sc4BossSets_MoveAndDraw();

// The bullet sets of the first boss: each set's records, its row and its
// operations by the set's name (Sc2Vall20C_Spawn, _Move, _Draw, _Park, and
// the Launch or FirePair of the kinds that have one).
#pragma once

#include "enemies/bullets/aimed_fan.h"
#include "enemies/bullets/aimed_line.h"
#include "enemies/bullets/aimed_quad.h"
#include "enemies/bullets/arm_drop.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/spiral_stream.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"

ZV_V_ROW_DECLARE(Sc2Vall20C, 30)
ZV_V_ROW_DECLARE(Sc2Vall20D, 30)
ZV_V_ROW_DECLARE(Sc2Val404A, 35)
ZV_V_ROW_DECLARE(Sc2Vall20G, 50)
ZV_V_ROW_DECLARE(Sc2Vall20H, 50)

ZV_ARM_DROP_DECLARE(Sc2Valarm11A)
ZV_ARM_DROP_DECLARE(Sc2Valarm12A)

ZV_DROP_PAIR_BOSS_DECLARE(Sc2Val405A)
ZV_DROP_PAIR_BOSS_DECLARE(Sc2Val405B)
ZV_DROP_PAIR_BOSS_DECLARE(Sc2Vall20E)
ZV_DROP_PAIR_BOSS_DECLARE(Sc2Vall20F)

ZV_SPLIT_DROP_DECLARE(Sc2Val12A, 2)
ZV_SPLIT_DROP_DECLARE(Sc2Val12B, 3)
ZV_SPLIT_DROP_DECLARE(Sc2Val12C, 4)

ZV_AIMED_QUAD_DECLARE(Sc2Vall20A)

ZV_AIMED_LINE_BOSS_DECLARE(Sc2Val201A, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Val201B, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301A, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301B, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301C, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301D, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301E, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301F, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301G, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc2Vall301H, 5)

ZV_AIMED_FAN_BOSS_DECLARE(Sc2Val40LA, 25)
ZV_AIMED_FAN_BOSS_DECLARE(Sc2Val20241M, 25)
ZV_AIMED_FAN_BOSS_DECLARE(Sc2Vall20B, 35)
ZV_AIMED_FAN_BOSS_DECLARE(Sc2Val20241N, 35)

ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241A, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241B, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241C, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241D, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241E, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241F, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241G, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241H, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241I, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241J, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241K, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc2Val20241L, 108)

// The stage-content reset of every set, in the reset's order of kinds; the
// random animation cells are drawn in that order.
void Sc2BossSets_Park();
// Every set the stage frame moves then draws, in the frame's order.
void Sc2BossSets_MoveAndDraw();

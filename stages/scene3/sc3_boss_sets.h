// The bullet sets of the second boss: each set's records, its row and its
// operations by the set's name (Sc3Val405A_Spawn, _Move, _Draw, _Park, and
// the Launch or FirePair of the kinds that have one).
#pragma once

#include "enemies/bullets/aimed_fan.h"
#include "enemies/bullets/aimed_line.h"
#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/arm_drop.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"
#include "stages/common/shared_boss_sets.h"

ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2A, 15)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2B, 15)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2C, 35)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2D, 35)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2E, 55)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2F, 55)
ZV_AIMED_FAN_BOSS_DECLARE(Sc3Val40l2G, 55)

ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301A, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301B, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301C, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall302A, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301D, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301E, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301F, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301G, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301H, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall302B, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301I, 5)
ZV_AIMED_LINE_BOSS_DECLARE(Sc3Vall301J, 5)

ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241A, 72)
ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241B, 72)

ZV_ARM_DROP_DECLARE(Sc3Valarm70A)
ZV_ARM_DROP_DECLARE(Sc3Valarm71A)
ZV_ARM_DROP_DECLARE(Sc3Valarm72A)
ZV_ARM_DROP_DECLARE(Sc3Valarm73A)
ZV_ARM_DROP_DECLARE(Sc3Valarm73B)
ZV_ARM_DROP_DECLARE(Sc3Valarm74A)
ZV_ARM_DROP_DECLARE(Sc3Valarm75A)
ZV_ARM_DROP_DECLARE(Sc3Valarm74B)
ZV_ARM_DROP_DECLARE(Sc3Valarm75B)

ZV_DROP_PAIR_BOSS_DECLARE(Sc3Val405E)
ZV_DROP_PAIR_BOSS_DECLARE(Sc3Val405F)

ZV_V_ROW_DECLARE(Sc3Val20241C, 50)
ZV_V_ROW_DECLARE(Sc3Val402A, 50)
ZV_V_ROW_DECLARE(Sc3Val402B, 50)
ZV_V_ROW_DECLARE(Sc3Val402C, 50)
ZV_V_ROW_DECLARE(Sc3Val402D, 50)
ZV_V_ROW_DECLARE(Sc3Val20241D, 50)
ZV_V_ROW_DECLARE(Sc3Val20241E, 50)

ZV_SPLIT_DROP_DECLARE(Sc3Val1A, 2)
ZV_SPLIT_DROP_DECLARE(Sc3Val1B, 2)
ZV_SPLIT_DROP_DECLARE(Sc3Val1C, 2)
ZV_SPLIT_DROP_DECLARE(Sc3Val1D, 3)
ZV_SPLIT_DROP_DECLARE(Sc3Val1E, 3)
ZV_SPLIT_DROP_DECLARE(Sc3Val1F, 3)
ZV_SPLIT_DROP_DECLARE(Sc3Val1G, 3)
ZV_SPLIT_DROP_DECLARE(Sc3Val1H, 3)
ZV_SPLIT_DROP_DECLARE(Sc3Val1I, 4)

// The stage-content reset of the sets the scene-3 section parks, in the
// reset's order of kinds; the random animation cells are drawn in it.
void Sc3BossSets_Park();
// Every boss set the second stage's frame moves then draws, in the frame's
// order, the fifth stage's sets included.
void Sc3BossSets_MoveAndDraw();

// The bullet sets of the fourth boss: each set's records, its row and its
// operations by the set's name (Sc6Valarm51A_Move, _Draw, _Park, and
// the Spawn of the kinds that have one).
#pragma once

#include "enemies/bullets/aimed_fan.h"
#include "enemies/bullets/beam_strike.h"
#include "enemies/bullets/curling_whip.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/step_chain.h"
#include "enemies/bullets/v_row.h"

ZV_BEAM_STRIKE_DECLARE(Sc6Valarm51A)
ZV_BEAM_STRIKE_DECLARE(Sc6Valarm51B)

ZV_CURLING_WHIP_BOSS_DECLARE(Sc6Val3017aA)
ZV_CURLING_WHIP_BOSS_DECLARE(Sc6Val3018aA)

ZV_AIMED_FAN_BOSS_DECLARE(Sc6Val20241A, 35)
ZV_AIMED_FAN_BOSS_DECLARE(Sc6Val20241B, 35)
ZV_AIMED_FAN_BOSS_DECLARE(Sc6Val20241C, 25)
ZV_AIMED_FAN_BOSS_DECLARE(Sc6Val20241D, 25)

ZV_STEP_CHAIN_DECLARE(Sc6Zor3A)
ZV_STEP_CHAIN_DECLARE(Sc6Zor3B)
ZV_STEP_CHAIN_DECLARE(Sc6Zor3C)
ZV_STEP_CHAIN_DECLARE(Sc6Zor3D)
ZV_STEP_CHAIN_DECLARE(Sc6Zor3E)
ZV_STEP_CHAIN_DECLARE(Sc6Zor3F)

ZV_V_ROW_DECLARE(Sc6Val402A, 50)
ZV_V_ROW_DECLARE(Sc6Val402B, 50)
ZV_V_ROW_DECLARE(Sc6Val402C, 50)
ZV_V_ROW_DECLARE(Sc6Val20241E, 50)
ZV_V_ROW_DECLARE(Sc6Val20241F, 50)
ZV_V_ROW_DECLARE(Sc6Val20241G, 50)
ZV_V_ROW_DECLARE(Sc6Val20241H, 50)

ZV_SPLIT_DROP_DECLARE(Sc6Val13A, 2)
ZV_SPLIT_DROP_DECLARE(Sc6Val13B, 2)
ZV_SPLIT_DROP_DECLARE(Sc6Val13C, 2)
ZV_SPLIT_DROP_DECLARE(Sc6Val13D, 3)
ZV_SPLIT_DROP_DECLARE(Sc6Val13E, 3)
ZV_SPLIT_DROP_DECLARE(Sc6Val13F, 3)
ZV_SPLIT_DROP_DECLARE(Sc6Val13G, 3)
ZV_SPLIT_DROP_DECLARE(Sc6Val13H, 3)
ZV_SPLIT_DROP_DECLARE(Sc6Val13I, 4)

// The stage-content reset of the fourth boss's sets, in the reset's order of
// kinds; the random flash steps are drawn in it.
void Sc6BossSets_Park();
// Every boss set the fourth stage's frame draws, in the frame's order.
void Sc6BossSets_MoveAndDraw();

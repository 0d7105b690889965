// The bullet sets of the fourth boss: each set's records, its row and its
// operations by the set's name (Sc6Valarm51A_Move, _Draw, _Park).
#pragma once

#include "enemies/bullets/beam_strike.h"

ZV_BEAM_STRIKE_DECLARE(Sc6Valarm51A)
ZV_BEAM_STRIKE_DECLARE(Sc6Valarm51B)

// The stage-content reset of the fourth boss's sets, in the reset's order of
// kinds; the random flash steps are drawn in it.
void Sc6BossSets_Park();
// Every boss set the fourth stage's frame draws, in the frame's order.
void Sc6BossSets_MoveAndDraw();

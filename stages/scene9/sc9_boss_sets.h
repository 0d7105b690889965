// The bullet sets of the scene-9 boss: each set's records, its row and its
// operations by the set's name; the stage-content reset's section of them
// and the frame's moves and draws.
#pragma once

#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"

ZV_V_ROW_DECLARE(Sc9Vall20A, 50)
ZV_V_ROW_DECLARE(Sc9Val402A, 50)
ZV_V_ROW_DECLARE(Sc9Val402B, 50)
ZV_V_ROW_DECLARE(Sc9Val402C, 50)
ZV_V_ROW_DECLARE(Sc9Val402D, 50)

ZV_SPLIT_DROP_DECLARE(Sc9Val1A, 2)
ZV_SPLIT_DROP_DECLARE(Sc9Val1B, 2)
ZV_SPLIT_DROP_DECLARE(Sc9Val1C, 2)
ZV_SPLIT_DROP_DECLARE(Sc9Val1D, 3)
ZV_SPLIT_DROP_DECLARE(Sc9Val1E, 3)
ZV_SPLIT_DROP_DECLARE(Sc9Val1F, 3)
ZV_SPLIT_DROP_DECLARE(Sc9Val1G, 3)
ZV_SPLIT_DROP_DECLARE(Sc9Val1H, 3)
ZV_SPLIT_DROP_DECLARE(Sc9Val1I, 4)

// Every set parked, the scene-8 ring set this stage launches included.
void Sc9BossSets_Park();
// Each set moved, then drawn, in the frame's order.
void Sc9BossSets_MoveAndDraw();

// The bullet sets of the fifth boss: each set's records, its row and its
// operations by the set's name.
#pragma once

#include "enemies/bullets/aimed_ring.h"

ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241A, 200)

// The stage-content reset of the sets the scene-8 section parks, in the
// reset's order of kinds; the random animation cells are drawn in it.
void Sc8BossSets_Park();

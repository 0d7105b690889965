// The bullet sets of the second boss: each set's records, its row and its
// operations by the set's name (Sc3Val20241A_Spawn, _Launch, _Move, _Draw,
// _Park).
#pragma once

#include "enemies/bullets/aimed_ring.h"

ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241A, 72)
ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241B, 72)

// The stage-content reset of the sets the scene-3 section parks, in the
// reset's order of kinds; the random animation cells are drawn in it.
void Sc3BossSets_Park();
// Every boss set the second stage's frame moves then draws, in the frame's
// order, the fifth stage's sets included.
void Sc3BossSets_MoveAndDraw();

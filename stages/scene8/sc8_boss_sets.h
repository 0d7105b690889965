// The bullet sets of the fifth boss: each set's records, its row and its
// operations by the set's name.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/arm_drop.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/spiral_stream.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"
#include "stages/common/shared_boss_sets.h"

ZV_ARM_DROP_DECLARE(Sc8Valarm31A)
ZV_ARM_DROP_DECLARE(Sc8Valarm32A)
ZV_ARM_DROP_DECLARE(Sc8Valarm33A)
ZV_ARM_DROP_DECLARE(Sc8Valarm34A)

ZV_DROP_PAIR_BOSS_DECLARE(Sc8Val405A)
ZV_DROP_PAIR_BOSS_DECLARE(Sc8Val405B)

ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241A, 200)
ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241B, 300)
ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241C, 200)
ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241D, 300)

ZV_V_ROW_DECLARE(Sc8Val20241E, 50)
ZV_V_ROW_DECLARE(Sc8Val20241F, 50)
ZV_V_ROW_DECLARE(Sc8Val20241G, 50)
ZV_V_ROW_DECLARE(Sc8Vall20A, 50)
ZV_V_ROW_DECLARE(Sc8Vall20B, 50)

ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Val20wA, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Val21wA, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Val20wB, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Val21wB, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3013A, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3014A, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3013B, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3014B, 36)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3013C, 108)
ZV_SPIRAL_STREAM_BOSS_DECLARE(Sc8Vall3014C, 108)

ZV_SPLIT_DROP_DECLARE(Sc8Val12A, 2)
ZV_SPLIT_DROP_DECLARE(Sc8Val12B, 3)
ZV_SPLIT_DROP_DECLARE(Sc8Val12C, 3)
ZV_SPLIT_DROP_DECLARE(Sc8Val12D, 3)
ZV_SPLIT_DROP_DECLARE(Sc8Val12E, 3)
ZV_SPLIT_DROP_DECLARE(Sc8Val12F, 3)
ZV_SPLIT_DROP_DECLARE(Sc8Val12G, 4)

// The stage-content reset of the sets the scene-8 section parks, in the
// reset's order of kinds; the random animation cells are drawn in it.
void Sc8BossSets_Park();
// Every boss set the fifth stage's frame moves then draws, in the frame's
// order: the second stage's sets (parked, since nothing here launches them),
// then its own. The ring set B is never moved, drawn nor launched.
void Sc8BossSets_MoveAndDraw();

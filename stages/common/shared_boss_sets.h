// The boss sets that more than one stage reaches. Each set is defined beside
// its own boss's sets, whose boss it fires from; a stage that launches,
// moves or draws another boss's sets reaches them here, never through that
// stage's folder.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/v_row.h"

// The scene-3 boss's three-column V rows and twin drops, which the scene-4
// boss launches as well.
ZV_V_ROW_DECLARE(Sc3Val405A, 30)
ZV_V_ROW_DECLARE(Sc3Val405B, 30)
ZV_DROP_PAIR_BOSS_DECLARE(Sc3Val405C)
ZV_DROP_PAIR_BOSS_DECLARE(Sc3Val405D)

// The scene-8 boss's ring set H, which the scene-9 boss launches as well;
// the scene-9 section of the stage-content reset parks it.
ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241H, 300)

// The scene-3 and scene-8 frames each move and draw runs of the other boss's
// sets too, where those lie parked, since only their own stage launches them.
// The scene-3 boss's rings, V rows, drop pairs and split drops, in the order
// both frames run them.
void SharedBossSets_MoveAndDrawSc3Run();
// The scene-8 boss's V rows, then the rest of its run (a ring, drop pairs
// and split drops); the scene-8 frame puts its rings C and D between the two.
void SharedBossSets_MoveAndDrawSc8VRows();
void SharedBossSets_MoveAndDrawSc8Rest();
// Under ModeFlagB 1, which play never sets, five of those V rows move twice,
// in both stages.
void SharedBossSets_MoveSc8VRowsAgain();

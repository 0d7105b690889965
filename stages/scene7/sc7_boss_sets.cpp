/*
 * Builds two step tables over every scene-7 boss set and exposes each as one function that runs
 * its table through Steps_Run. One table moves and draws each set on every frame. The other parks
 * every set when the stage content resets. The two tables list the same sets in different orders,
 * so changing one does not reorder the other.
 */
#include "stages/scene7/sc7_boss_sets.h"

#include "stages/common/step_list.h"
#include "stages/scene7/sc7_bolts.h"
#include "stages/scene7/sc7_falling_sets.h"

namespace {

// Each set's Move comes directly before its Draw, and the pairs run in this order. The split drops
// Val1A to Val1I are moved and drawn here too.
constexpr Step kMoveAndDraw[] = {
    Sc7Val401C_Move,   Sc7Val401C_Draw,   Sc7Val401D_Move,   Sc7Val401D_Draw,   Sc7Val401A_Move,
    Sc7Val401A_Draw,   Sc7Val401B_Move,   Sc7Val401B_Draw,   Sc7Val20241B_Move, Sc7Val20241B_Draw,
    Sc7Val20241C_Move, Sc7Val20241C_Draw, Sc7Val20241A_Move, Sc7Val20241A_Draw, Sc7BoltA_Move,
    Sc7BoltA_Draw,     Sc7BoltB_Move,     Sc7BoltB_Draw,     Sc7BoltC_Move,     Sc7BoltC_Draw,
    Sc7BoltD_Move,     Sc7BoltD_Draw,     Sc7BoltE_Move,     Sc7BoltE_Draw,     Sc7BoltF_Move,
    Sc7BoltF_Draw,     Sc7Val20241D_Move, Sc7Val20241D_Draw, Sc7Val1A_Move,     Sc7Val1A_Draw,
    Sc7Val1B_Move,     Sc7Val1B_Draw,     Sc7Val1C_Move,     Sc7Val1C_Draw,     Sc7Val1D_Move,
    Sc7Val1D_Draw,     Sc7Val1E_Move,     Sc7Val1E_Draw,     Sc7Val1F_Move,     Sc7Val1F_Draw,
    Sc7Val1G_Move,     Sc7Val1G_Draw,     Sc7Val1H_Move,     Sc7Val1H_Draw,     Sc7Val1I_Move,
    Sc7Val1I_Draw,     Sc7Val405A_Move,   Sc7Val405A_Draw,   Sc7Val405B_Move,   Sc7Val405B_Draw,
};

// Kind after kind, each drawing its records' random cells in turn.
constexpr Step kPark[] = {
    Sc7BoltA_Park,     Sc7BoltB_Park,     Sc7BoltC_Park,     Sc7BoltD_Park,     Sc7BoltE_Park,
    Sc7BoltF_Park,     Sc7Val405A_Park,   Sc7Val405B_Park,   Sc7Val20241A_Park, Sc7Val401A_Park,
    Sc7Val401B_Park,   Sc7Val401C_Park,   Sc7Val401D_Park,   Sc7Val20241B_Park, Sc7Val20241C_Park,
    Sc7Val20241D_Park, Sc7Val1A_Park,     Sc7Val1B_Park,     Sc7Val1C_Park,     Sc7Val1D_Park,
    Sc7Val1E_Park,     Sc7Val1F_Park,     Sc7Val1G_Park,     Sc7Val1H_Park,     Sc7Val1I_Park,
};

}  // namespace

void Sc7BossSets_MoveAndDraw() { Steps_Run(kMoveAndDraw); }

// Sc7Boss hands this function to the boss template as its parkSets.
void Sc7BossSets_Park() { Steps_Run(kPark); }

// The second boss's sets as units: the stage-content reset and the frame's
// move and draw.
#include "stages/scene3/sc3_boss_sets.h"

#include "game/game_state.h"
#include "stages/common/step_list.h"
#include "stages/common/shared_boss_sets.h"

namespace {

// Kind after kind, in the reset's order; the random cells are drawn in it.
// The drop pairs and V rows that the scene-4 stage launches too are parked
// in that stage's section.
constexpr Step kParks[] = {
    Sc3Val40l2A_Park,  Sc3Val40l2B_Park,  Sc3Val40l2C_Park,  Sc3Val40l2D_Park,  Sc3Val40l2E_Park,
    Sc3Val40l2F_Park,  Sc3Val40l2G_Park,
    Sc3Valarm70A_Park, Sc3Valarm71A_Park, Sc3Valarm72A_Park, Sc3Valarm73A_Park, Sc3Valarm73B_Park,
    Sc3Valarm74A_Park, Sc3Valarm75A_Park, Sc3Valarm74B_Park, Sc3Valarm75B_Park,
    Sc3Vall301A_Park,  Sc3Vall301B_Park,  Sc3Vall301C_Park,  Sc3Vall302A_Park,  Sc3Vall301D_Park,
    Sc3Vall301E_Park,  Sc3Vall301F_Park,  Sc3Vall301G_Park,  Sc3Vall301H_Park,  Sc3Vall302B_Park,
    Sc3Vall301I_Park,  Sc3Vall301J_Park,
    Sc3Val405E_Park,   Sc3Val405F_Park,
    Sc3Val20241A_Park, Sc3Val20241B_Park,
    Sc3Val20241C_Park, Sc3Val402A_Park,   Sc3Val402B_Park,   Sc3Val402C_Park,   Sc3Val402D_Park,
    Sc3Val20241D_Park, Sc3Val20241E_Park,
    Sc3Val1A_Park,     Sc3Val1B_Park,     Sc3Val1C_Park,     Sc3Val1D_Park,     Sc3Val1E_Park,
    Sc3Val1F_Park,     Sc3Val1G_Park,     Sc3Val1H_Park,     Sc3Val1I_Park,
};

// Each set moved then drawn.
constexpr Step kMovesAndDraws[] = {
    Sc3Valarm71A_Move, Sc3Valarm71A_Draw, Sc3Valarm72A_Move, Sc3Valarm72A_Draw, Sc3Valarm70A_Move,
    Sc3Valarm70A_Draw, Sc3Valarm74A_Move, Sc3Valarm74A_Draw, Sc3Valarm75A_Move, Sc3Valarm75A_Draw,
    Sc3Valarm73A_Move, Sc3Valarm73A_Draw, Sc3Valarm74B_Move, Sc3Valarm74B_Draw, Sc3Valarm75B_Move,
    Sc3Valarm75B_Draw, Sc3Valarm73B_Move, Sc3Valarm73B_Draw,
    Sc3Vall301A_Move,  Sc3Vall301A_Draw,  Sc3Vall301B_Move,  Sc3Vall301B_Draw,  Sc3Vall301C_Move,
    Sc3Vall301C_Draw,  Sc3Vall302A_Move,  Sc3Vall302A_Draw,  Sc3Vall301D_Move,  Sc3Vall301D_Draw,
    Sc3Vall301E_Move,  Sc3Vall301E_Draw,  Sc3Vall301F_Move,  Sc3Vall301F_Draw,  Sc3Vall301G_Move,
    Sc3Vall301G_Draw,  Sc3Vall301H_Move,  Sc3Vall301H_Draw,  Sc3Vall302B_Move,  Sc3Vall302B_Draw,
    Sc3Vall301I_Move,  Sc3Vall301I_Draw,  Sc3Vall301J_Move,  Sc3Vall301J_Draw,
};

constexpr Step kMovesAndDrawsBeforeFifth[] = {
    Sc3Val405A_Move,   Sc3Val405A_Draw,   Sc3Val405B_Move,   Sc3Val405B_Draw,   Sc3Val405C_Move,
    Sc3Val405C_Draw,   Sc3Val405D_Move,   Sc3Val405D_Draw,
};

constexpr Step kMovesAndDrawsAfterFifth[] = {
    Sc3Val40l2A_Move,  Sc3Val40l2A_Draw,  Sc3Val40l2B_Move,  Sc3Val40l2B_Draw,  Sc3Val40l2C_Move,
    Sc3Val40l2C_Draw,  Sc3Val40l2D_Move,  Sc3Val40l2D_Draw,  Sc3Val40l2E_Move,  Sc3Val40l2E_Draw,
    Sc3Val40l2F_Move,  Sc3Val40l2F_Draw,  Sc3Val40l2G_Move,  Sc3Val40l2G_Draw,
};

}  // namespace

void Sc3BossSets_Park() { Steps_Run(kParks); }

void Sc3BossSets_MoveAndDraw() {
  Steps_Run(kMovesAndDraws);
  SharedBossSets_MoveAndDrawSc3Run();
  Steps_Run(kMovesAndDrawsBeforeFifth);
  // The fifth stage's sets lie parked here, since only the fifth stage
  // launches them.
  SharedBossSets_MoveAndDrawSc8VRows();
  SharedBossSets_MoveAndDrawSc8Rest();
  Steps_Run(kMovesAndDrawsAfterFifth);
  if (ModeFlagB == 1) SharedBossSets_MoveSc8VRowsAgain();
}

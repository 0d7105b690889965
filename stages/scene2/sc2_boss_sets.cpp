// The first boss's sets as units: the stage-content reset and the frame's
// move and draw.
#include "stages/scene2/sc2_boss_sets.h"

#include "game/game_state.h"
#include "stages/common/step_list.h"

namespace {

// Kind after kind, in the reset's order; the random cells are drawn in it.
constexpr Step kParks[] = {
    Sc2Val405A_Park, Sc2Val405B_Park, Sc2Vall20E_Park, Sc2Vall20F_Park,
    Sc2Valarm11A_Park, Sc2Valarm12A_Park,
    Sc2Val201A_Park, Sc2Val201B_Park, Sc2Vall301A_Park, Sc2Vall301B_Park, Sc2Vall301C_Park,
    Sc2Vall301D_Park, Sc2Vall301E_Park, Sc2Vall301F_Park, Sc2Vall301G_Park, Sc2Vall301H_Park,
    Sc2Vall20A_Park,
    Sc2Val20241A_Park, Sc2Val20241B_Park, Sc2Val20241C_Park, Sc2Val20241D_Park, Sc2Val20241E_Park,
    Sc2Val20241F_Park, Sc2Val20241G_Park, Sc2Val20241H_Park, Sc2Val20241I_Park, Sc2Val20241J_Park,
    Sc2Val20241K_Park, Sc2Val20241L_Park,
    Sc2Val40LA_Park, Sc2Val20241M_Park, Sc2Vall20B_Park, Sc2Val20241N_Park,
    Sc2Vall20C_Park, Sc2Vall20D_Park, Sc2Val404A_Park, Sc2Vall20G_Park, Sc2Vall20H_Park,
    Sc2Val12A_Park, Sc2Val12B_Park, Sc2Val12C_Park,
};

// Each set moved then drawn. Sc2Vall20G and Sc2Vall20H are in no frame.
constexpr Step kMovesAndDraws[] = {
    Sc2Valarm11A_Move, Sc2Valarm11A_Draw, Sc2Valarm12A_Move, Sc2Valarm12A_Draw,
    Sc2Vall301A_Move,  Sc2Vall301A_Draw,  Sc2Vall301B_Move,  Sc2Vall301B_Draw,  Sc2Vall301C_Move,  Sc2Vall301C_Draw,
    Sc2Vall301D_Move,  Sc2Vall301D_Draw,  Sc2Vall301E_Move,  Sc2Vall301E_Draw,  Sc2Vall301F_Move,  Sc2Vall301F_Draw,
    Sc2Vall20A_Move,   Sc2Vall20A_Draw,
    Sc2Vall301G_Move,  Sc2Vall301G_Draw,  Sc2Vall301H_Move,  Sc2Vall301H_Draw,
    Sc2Val201A_Move,   Sc2Val201A_Draw,   Sc2Val201B_Move,   Sc2Val201B_Draw,
    Sc2Val20241M_Move, Sc2Val20241M_Draw, Sc2Val40LA_Move,   Sc2Val40LA_Draw,   Sc2Vall20B_Move,   Sc2Vall20B_Draw,
    Sc2Vall20E_Move,   Sc2Vall20E_Draw,   Sc2Vall20F_Move,   Sc2Vall20F_Draw,
    Sc2Val405A_Move,   Sc2Val405A_Draw,   Sc2Val405B_Move,   Sc2Val405B_Draw,
    Sc2Vall20C_Move,   Sc2Vall20C_Draw,   Sc2Vall20D_Move,   Sc2Vall20D_Draw,
    Sc2Val404A_Move,   Sc2Val404A_Draw,
    Sc2Val12A_Move,    Sc2Val12A_Draw,    Sc2Val12B_Move,    Sc2Val12B_Draw,
    Sc2Val12C_Move,    Sc2Val12C_Draw,
    Sc2Val20241N_Move, Sc2Val20241N_Draw,
    Sc2Val20241A_Move, Sc2Val20241A_Draw, Sc2Val20241B_Move, Sc2Val20241B_Draw, Sc2Val20241C_Move, Sc2Val20241C_Draw,
    Sc2Val20241E_Move, Sc2Val20241E_Draw, Sc2Val20241D_Move, Sc2Val20241D_Draw, Sc2Val20241F_Move, Sc2Val20241F_Draw,
    Sc2Val20241G_Move, Sc2Val20241G_Draw, Sc2Val20241H_Move, Sc2Val20241H_Draw, Sc2Val20241I_Move, Sc2Val20241I_Draw,
    Sc2Val20241J_Move, Sc2Val20241J_Draw, Sc2Val20241K_Move, Sc2Val20241K_Draw, Sc2Val20241L_Move, Sc2Val20241L_Draw,
};

}  // namespace

void Sc2BossSets_Park() { Steps_Run(kParks); }

void Sc2BossSets_MoveAndDraw() {
  Steps_Run(kMovesAndDraws);
  // A call that only other mode flags than the title's make.
  if (ModeFlagB == 1) {
    Sc2Vall20C_Move();
    Sc2Vall20D_Move();
  }
}

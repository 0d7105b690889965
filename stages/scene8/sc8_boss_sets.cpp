// The fifth boss's sets as units: the stage-content reset.
#include "stages/scene8/sc8_boss_sets.h"

#include "game/game_state.h"
#include "stages/common/step_list.h"
#include "stages/common/shared_boss_sets.h"
#include "stages/scene8/sc8_chains.h"

namespace {

// Kind after kind, in the reset's order; the random cells are drawn in it.
constexpr Step kParks[] = {
    Sc8Zor7A_Park,     Sc8Zor7B_Park,     Sc8Zor7C_Park,     Sc8Zor7D_Park,
    Sc8Zor7E_Park,     Sc8Zor7F_Park,     Sc8Zor7G_Park,     Sc8Zor7H_Park,
    Sc8Val20wA_Park,   Sc8Val21wA_Park,   Sc8Val20wB_Park,   Sc8Val21wB_Park,
    Sc8Vall3013A_Park, Sc8Vall3014A_Park, Sc8Vall3013B_Park, Sc8Vall3014B_Park,
    Sc8Vall3013C_Park, Sc8Vall3014C_Park,
    Sc8Valarm31A_Park, Sc8Valarm32A_Park, Sc8Valarm33A_Park, Sc8Valarm34A_Park,
    Sc8Val405A_Park,   Sc8Val405B_Park,
    Sc8Val20241A_Park, Sc8Val20241B_Park, Sc8Val20241C_Park, Sc8Val20241D_Park,
    Sc8Val20241E_Park, Sc8Val20241F_Park, Sc8Val20241G_Park, Sc8Vall20A_Park, Sc8Vall20B_Park,
    Sc8Val12A_Park,    Sc8Val12B_Park,    Sc8Val12C_Park,    Sc8Val12D_Park,  Sc8Val12E_Park,
    Sc8Val12F_Park,    Sc8Val12G_Park,
};

// The arm pieces, first of this stage's own sets.
constexpr Step kArms[] = {
    Sc8Valarm31A_Move, Sc8Valarm31A_Draw, Sc8Valarm32A_Move, Sc8Valarm32A_Draw,
    Sc8Valarm33A_Move, Sc8Valarm33A_Draw, Sc8Valarm34A_Move, Sc8Valarm34A_Draw,
};

// This frame puts the rings C and D between the V rows and the rest of the
// run that the second stage's frame moves and draws too.
constexpr Step kRingsCAndD[] = {
    Sc8Val20241C_Move, Sc8Val20241C_Draw, Sc8Val20241D_Move, Sc8Val20241D_Draw,
};

// The ring H, the spirals and the chains, after the rest of this stage's
// own sets.
constexpr Step kRingHSpiralsAndChains[] = {
    Sc8Val20241H_Move, Sc8Val20241H_Draw,
    Sc8Val20wA_Move,   Sc8Val20wA_Draw,   Sc8Val21wA_Move,   Sc8Val21wA_Draw,   Sc8Val20wB_Move,
    Sc8Val20wB_Draw,   Sc8Val21wB_Move,   Sc8Val21wB_Draw,   Sc8Vall3013A_Move, Sc8Vall3013A_Draw,
    Sc8Vall3014A_Move, Sc8Vall3014A_Draw, Sc8Vall3013B_Move, Sc8Vall3013B_Draw, Sc8Vall3014B_Move,
    Sc8Vall3014B_Draw, Sc8Vall3013C_Move, Sc8Vall3013C_Draw, Sc8Vall3014C_Move, Sc8Vall3014C_Draw,
    Sc8Zor7A_Move,     Sc8Zor7A_Draw,     Sc8Zor7B_Move,     Sc8Zor7B_Draw,     Sc8Zor7C_Move,
    Sc8Zor7C_Draw,     Sc8Zor7D_Move,     Sc8Zor7D_Draw,     Sc8Zor7E_Move,     Sc8Zor7E_Draw,
    Sc8Zor7F_Move,     Sc8Zor7F_Draw,     Sc8Zor7G_Move,     Sc8Zor7G_Draw,     Sc8Zor7H_Move,
    Sc8Zor7H_Draw,
};


}  // namespace

void Sc8BossSets_Park() { Steps_Run(kParks); }

void Sc8BossSets_MoveAndDraw() {
  SharedBossSets_MoveAndDrawSc3Run();
  Steps_Run(kArms);
  SharedBossSets_MoveAndDrawSc8VRows();
  Steps_Run(kRingsCAndD);
  SharedBossSets_MoveAndDrawSc8Rest();
  Steps_Run(kRingHSpiralsAndChains);
  if (ModeFlagB == 1) SharedBossSets_MoveSc8VRowsAgain();
}

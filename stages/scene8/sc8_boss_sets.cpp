// The fifth boss's sets as units: the stage-content reset.
#include "stages/scene8/sc8_boss_sets.h"

#include "game/game_state.h"
#include "stages/common/step_list.h"
#include "stages/scene3/sc3_boss_sets.h"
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

// The run of this boss's sets that the second stage's frame moves and draws
// too, in the same order; this stage's frame puts the rings C and D between
// its V rows and the rest.
constexpr Step kSharedVRows[] = {
    Sc8Vall20A_Move,   Sc8Vall20A_Draw,   Sc8Vall20B_Move,   Sc8Vall20B_Draw,   Sc8Val20241F_Move,
    Sc8Val20241F_Draw, Sc8Val20241G_Move, Sc8Val20241G_Draw, Sc8Val20241E_Move, Sc8Val20241E_Draw,
};
constexpr Step kRingsCAndD[] = {
    Sc8Val20241C_Move, Sc8Val20241C_Draw, Sc8Val20241D_Move, Sc8Val20241D_Draw,
};
constexpr Step kSharedRest[] = {
    Sc8Val20241A_Move, Sc8Val20241A_Draw, Sc8Val405A_Move,   Sc8Val405A_Draw,   Sc8Val405B_Move,
    Sc8Val405B_Draw,
    Sc8Val12A_Move,    Sc8Val12A_Draw,    Sc8Val12B_Move,    Sc8Val12B_Draw,    Sc8Val12C_Move,
    Sc8Val12C_Draw,    Sc8Val12D_Move,    Sc8Val12D_Draw,    Sc8Val12E_Move,    Sc8Val12E_Draw,
    Sc8Val12F_Move,    Sc8Val12F_Draw,    Sc8Val12G_Move,    Sc8Val12G_Draw,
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

// Under ModeFlagB 1, which play never sets, five V rows move twice, in
// this stage and in the second.
constexpr Step kSecondMoves[] = {
    Sc8Vall20A_Move, Sc8Vall20B_Move, Sc8Val20241F_Move, Sc8Val20241G_Move, Sc8Val20241E_Move,
};

}  // namespace

void Sc8BossSets_Park() { Steps_Run(kParks); }

void Sc8BossSets_ParkSceneNineSection() { Sc8Val20241H_Park(); }

void Sc8BossSets_MoveAndDrawSharedRun() {
  Steps_Run(kSharedVRows);
  Steps_Run(kSharedRest);
}
void Sc8BossSets_MoveVRowsAgain() { Steps_Run(kSecondMoves); }

void Sc8BossSets_MoveAndDraw() {
  Sc3BossSets_MoveAndDrawSharedRun();
  Steps_Run(kArms);
  Steps_Run(kSharedVRows);
  Steps_Run(kRingsCAndD);
  Steps_Run(kSharedRest);
  Steps_Run(kRingHSpiralsAndChains);
  if (ModeFlagB == 1) Steps_Run(kSecondMoves);
}

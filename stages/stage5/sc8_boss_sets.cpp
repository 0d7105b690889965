// The fifth boss's sets as units: the stage-content reset.
#include "stages/stage5/sc8_boss_sets.h"

#include "stages/common/step_list.h"

namespace {

// Kind after kind, in the reset's order; the random cells are drawn in it.
constexpr Step kParks[] = {
    Sc8Val405A_Park,   Sc8Val405B_Park,
    Sc8Val20241A_Park,
    Sc8Val20241E_Park, Sc8Val20241F_Park, Sc8Val20241G_Park, Sc8Vall20A_Park, Sc8Vall20B_Park,
    Sc8Val12A_Park,    Sc8Val12B_Park,    Sc8Val12C_Park,    Sc8Val12D_Park,  Sc8Val12E_Park,
    Sc8Val12F_Park,    Sc8Val12G_Park,
};

}  // namespace

void Sc8BossSets_Park() { Steps_Run(kParks); }

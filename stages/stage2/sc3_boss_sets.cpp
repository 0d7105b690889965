// The second boss's sets as units: the stage-content reset and the frame's
// move and draw.
#include "stages/stage2/sc3_boss_sets.h"

#include "stages/stage5/sc8_boss_sets.h"

namespace {

using Step = void (*)();

// Kind after kind, in the reset's order; the random cells are drawn in it.
constexpr Step kParks[] = {
    Sc3Val20241A_Park, Sc3Val20241B_Park,
};

// Each set moved then drawn; the fifth stage's sets lie parked here, since
// only the fifth stage launches them.
constexpr Step kMovesAndDraws[] = {
    Sc3Val20241A_Move, Sc3Val20241A_Draw, Sc3Val20241B_Move, Sc3Val20241B_Draw,
    Sc8Val20241A_Move, Sc8Val20241A_Draw,
};

}  // namespace

void Sc3BossSets_Park() {
  for (Step park : kParks) park();
}

void Sc3BossSets_MoveAndDraw() {
  for (Step step : kMovesAndDraws) step();
}

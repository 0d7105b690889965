// The fifth boss's sets as units: the stage-content reset.
#include "stages/stage5/sc8_boss_sets.h"

namespace {

using Step = void (*)();

// Kind after kind, in the reset's order; the random cells are drawn in it.
constexpr Step kParks[] = {
    Sc8Val20241A_Park,
};

}  // namespace

void Sc8BossSets_Park() {
  for (Step park : kParks) park();
}

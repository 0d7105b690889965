/*
 * Tests a WindowCondition against ModeFlagA, ModeFlagB and Difficulty as they stand at the call.
 */
#include "stages/common/window_condition.h"

#include "game/game_state.h"

bool WindowCondition_Holds(WindowCondition when) {
  switch (when) {
    case WindowCondition::Always: return true;
    case WindowCondition::A1: return ModeFlagA == 1;
    case WindowCondition::A2: return ModeFlagA == 2;
    case WindowCondition::B1: return ModeFlagB == 1;
    case WindowCondition::BNot1: return ModeFlagB != 1;
    case WindowCondition::BNot0: return ModeFlagB != 0;
    case WindowCondition::ANot1: return ModeFlagA != 1;
    // Holds if either test does; under play's ModeFlagA 1 and ModeFlagB 0 it is false.
    case WindowCondition::A2OrB1: return ModeFlagA == 2 || ModeFlagB == 1;
    case WindowCondition::Difficulty1: return Difficulty == 1;
    case WindowCondition::Difficulty3: return Difficulty == 3;
    case WindowCondition::Difficulty2Or3: return Difficulty == 2 || Difficulty == 3;
  }
  // Only a value outside the enumerators reaches here, and it counts as not holding.
  return false;
}

#include "stages/scene7/sc7_boss_sets.h"

#include "stages/common/step_list.h"
#include "stages/scene7/sc7_bolts.h"

namespace {

constexpr Step kMoveAndDraw[] = {
    Sc7BoltA_Move, Sc7BoltA_Draw, Sc7BoltB_Move, Sc7BoltB_Draw, Sc7BoltC_Move, Sc7BoltC_Draw,
    Sc7BoltD_Move, Sc7BoltD_Draw, Sc7BoltE_Move, Sc7BoltE_Draw, Sc7BoltF_Move, Sc7BoltF_Draw,
};

constexpr Step kPark[] = {Sc7BoltA_Park, Sc7BoltB_Park, Sc7BoltC_Park, Sc7BoltD_Park, Sc7BoltE_Park, Sc7BoltF_Park};

}  // namespace

void Sc7BossSets_MoveAndDraw() { Steps_Run(kMoveAndDraw); }

void Sc7BossSets_Park() { Steps_Run(kPark); }

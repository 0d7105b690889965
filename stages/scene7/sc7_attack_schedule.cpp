// Both bounds of a window hold. The schedule is the same at every
// Difficulty.
#include "stages/scene7/sc7_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/scene7/sc7_bolts.h"

namespace {

const AttackWindow kWindows[] = {
    {30, 100, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {200, 300, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {220, 320, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {240, 340, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
    {360, 500, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {370, 510, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {380, 520, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
    {900, 1300, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {910, 1310, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {920, 1320, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
};

}  // namespace

void Sc7Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

// Both bounds of a window hold, and the windows run in this order. The
// schedule is the same at every Difficulty; no window launches the split
// drops.
#include "stages/scene7/sc7_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/scene7/sc7_bolts.h"
#include "stages/scene7/sc7_falling_sets.h"

namespace {

// Bolts come in staggered waves. In the second wave, C/D and E/F start 20 and 40 frames after A/B;
// in the third and fourth waves they start 10 and 20 after. Both bounds are inclusive, so counter
// 100 falls in the first two windows: that frame spawns bolts A and B, then Val20241A.
const AttackWindow kWindows[] = {
    {30, 100, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {100, 150, {Sc7Val20241A_Spawn}},
    {0, 170, {Sc7Val405A_Spawn, Sc7Val405B_Spawn}},
    {200, 300, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {220, 320, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {240, 340, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
    {360, 500, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {370, 510, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {380, 520, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
    {450, 600, {Sc7Val20241D_Spawn}},
    {400, 600, {Sc7Val20241B_Spawn}},
    {400, 600, {Sc7Val20241C_Spawn}},
    {600, 950, {Sc7Val405A_Spawn, Sc7Val405B_Spawn}},
    {650, 900, {Sc7Val401C_Spawn}},
    {650, 900, {Sc7Val401D_Spawn}},
    {700, 900, {Sc7Val20241A_Spawn}},
    {800, 950, {Sc7Val401A_Spawn}},
    {800, 950, {Sc7Val401B_Spawn}},
    {900, 1300, {Sc7BoltA_Spawn, Sc7BoltB_Spawn}},
    {910, 1310, {Sc7BoltC_Spawn, Sc7BoltD_Spawn}},
    {920, 1320, {Sc7BoltE_Spawn, Sc7BoltF_Spawn}},
    {950, 1500, {Sc7Val401C_Spawn}},
    {950, 1500, {Sc7Val401D_Spawn}},
    {1100, 1500, {Sc7Val401A_Spawn}},
    {1100, 1500, {Sc7Val401B_Spawn}},
    {1450, 1550, {Sc7Val405A_Spawn, Sc7Val405B_Spawn}},
    {1150, 1600, {Sc7Val20241D_Spawn}},
};

}  // namespace

// Each new attack-counter value goes straight to AttackWindows_Run with this table; nothing here
// filters by difficulty.
void Sc7Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

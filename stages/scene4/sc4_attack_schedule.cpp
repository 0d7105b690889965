// The scene-4 boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 1100 while the boss is hurt and alive. Where two
// windows meet, that frame runs both. The split drops come only under mode
// flags other than play's.
#include "stages/scene4/sc4_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/common/shared_boss_sets.h"
#include "stages/scene4/sc4_boss_sets.h"

namespace {

constexpr WindowCondition NotModeA1 = WindowCondition::ANot1;

const AttackWindow kWindows[] = {
    {0, 100, {Sc3Val405A_Spawn, Sc3Val405B_Spawn}},
    {100, 200, {Sc3Val405C_Spawn, Sc3Val405D_Spawn}},
    {200, 300, {Sc4Vall20B_Spawn, Sc4Vall20C_Spawn}},
    {300, 370, {Sc4Vall20A_Spawn}},
    {380, 600, {Sc3Val405A_Spawn, Sc3Val405B_Spawn}},
    {600, 800, {Sc4Vall20D_Spawn, Sc4Vall20E_Spawn}},
    {700, 900, {Sc3Val405C_Spawn, Sc3Val405D_Spawn}},
    {900, 1100, {Sc3Val405A_Spawn, Sc3Val405B_Spawn}},
    // The counter never passes 1100, so this window ends there.
    {980, 1180, {Sc4Vall20A_Spawn}},
    {50, 100, {Sc4Val12A_Spawn, Sc4Val12E_Spawn}, NotModeA1},
    {250, 300, {Sc4Val12A_Spawn, Sc4Val12B_Spawn, Sc4Val12C_Spawn, Sc4Val12D_Spawn, Sc4Val12E_Spawn}, NotModeA1},
    {500, 600, {Sc4Val12A_Spawn, Sc4Val12B_Spawn, Sc4Val12E_Spawn}, NotModeA1},
};

}  // namespace

void Sc4Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

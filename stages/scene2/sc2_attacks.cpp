// The first boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 4300 while the boss is hurt and alive. Each set
// keeps its own rhythm across its windows: the scheduled sets step their
// counters only while a window calls them.
#include "stages/scene2/sc2_attacks.h"

#include "stages/common/attack_windows.h"
#include "stages/scene2/sc2_boss_sets.h"

namespace {

// Difficulty 2 or 3; play sets only 1 or 3.
constexpr WindowCondition HardDifficulty = WindowCondition::Difficulty2Or3;
// Mode flags that play never sets.
constexpr WindowCondition OtherModes = WindowCondition::A2OrB1;

#define SC2_LINES_A_TO_F \
  { Sc2Vall301A_Spawn, Sc2Vall301B_Spawn, Sc2Vall301C_Spawn, Sc2Vall301D_Spawn, Sc2Vall301E_Spawn, Sc2Vall301F_Spawn }

const AttackWindow kWindows[] = {
    {0, 200, {Sc2Val40LA_Spawn}},
    {600, 900, {Sc2Val40LA_Spawn}},
    {1400, 1900, {Sc2Val40LA_Spawn}},
    {2300, 2800, {Sc2Vall301G_Spawn, Sc2Vall301H_Spawn}},
    {3300, 3600, {Sc2Vall301G_Spawn, Sc2Vall301H_Spawn}},
    {3600, 4250, SC2_LINES_A_TO_F},
    // The spirals in mirrored pairs: two from the start of the cycle, four
    // from 1400, six from 2000 to 3000.
    {0, 3000, {Sc2Val20241C_Spawn, Sc2Val20241E_Spawn}},
    {1400, 4300, {Sc2Val20241A_Spawn, Sc2Val20241B_Spawn}},
    {2000, 4300, {Sc2Val20241D_Spawn, Sc2Val20241F_Spawn}},
    {20, 280, {Sc2Valarm11A_Spawn, Sc2Valarm12A_Spawn}, HardDifficulty},
    {100, 170, {Sc2Vall301G_Spawn, Sc2Vall301H_Spawn}},
    {170, 200, SC2_LINES_A_TO_F},
    {100, 200, {Sc2Val201A_Spawn, Sc2Val201B_Spawn}, OtherModes},
    {200, 300, {Sc2Val20241M_Spawn}},
    {250, 460, {Sc2Vall20B_Spawn}},
    {400, 580, {Sc2Val20241N_Spawn}},
    {400, 500, {Sc2Val201A_Spawn, Sc2Val201B_Spawn}, OtherModes},
    {500, 600, {Sc2Val405A_Spawn, Sc2Val405B_Spawn}},
    {600, 800, {Sc2Vall20E_Spawn, Sc2Vall20F_Spawn}},
    {600, 720, {Sc2Vall301G_Spawn, Sc2Vall301H_Spawn}},
    {720, 760, SC2_LINES_A_TO_F},
    {800, 900, {Sc2Vall20C_Spawn, Sc2Vall20D_Spawn, Sc2Val405A_Spawn, Sc2Val405B_Spawn}},
    {900, 1100, {Sc2Val404A_Spawn}},
    {1100, 1400, SC2_LINES_A_TO_F},
};

#undef SC2_LINES_A_TO_F

}  // namespace

void Sc2BossAttacks_Run(int attackCounter) { AttackWindows_Run(kWindows, attackCounter); }

// The second boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 2300 (3710 at Difficulty 3) while the boss is hurt
// and alive. Where two windows of one spawner meet, that frame calls it
// twice and its counters step twice. A window's long list of spawners goes
// on in the next row of the same bounds.
#include "stages/scene3/sc3_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/scene3/sc3_boss_sets.h"

namespace {

// The arms and the second round of fans come only at Difficulty 3, whose
// cycle is long enough to reach them.
constexpr WindowCondition Hard = WindowCondition::Difficulty3;

// The twelve snakes, left muzzle then right.
#define SC3_SNAKES_LEFT \
  {Sc3Vall301A_Spawn, Sc3Vall301B_Spawn, Sc3Vall301C_Spawn, Sc3Vall302A_Spawn, Sc3Vall301D_Spawn, Sc3Vall301E_Spawn}
#define SC3_SNAKES_RIGHT \
  {Sc3Vall301F_Spawn, Sc3Vall301G_Spawn, Sc3Vall301H_Spawn, Sc3Vall302B_Spawn, Sc3Vall301I_Spawn, Sc3Vall301J_Spawn}

const AttackWindow kWindows[] = {
    {30, 150, {Sc3Val405A_Spawn, Sc3Val405B_Spawn}},
    {110, 200, {Sc3Val405C_Spawn, Sc3Val405D_Spawn}},
    {200, 250, {Sc3Val402C_Spawn, Sc3Val402D_Spawn, Sc3Val402A_Spawn, Sc3Val402B_Spawn}},
    {250, 400, {Sc3Val402C_Spawn, Sc3Val402D_Spawn, Sc3Val402A_Spawn, Sc3Val402B_Spawn}},
    {350, 380, SC3_SNAKES_LEFT},
    {350, 380, SC3_SNAKES_RIGHT},
    {400, 500, {Sc3Val20241A_Spawn, Sc3Val20241B_Spawn}},
    {450, 500, {Sc3Val20241C_Spawn}},
    {500, 700, {Sc3Val402A_Spawn, Sc3Val402B_Spawn}},
    {480, 580, {Sc3Val405E_Spawn, Sc3Val405F_Spawn}},
    {580, 700, {Sc3Val20241D_Spawn, Sc3Val20241E_Spawn}},
    {800, 900, SC3_SNAKES_LEFT},
    {800, 900, SC3_SNAKES_RIGHT},
    {700, 1000, {Sc3Val402A_Spawn, Sc3Val402B_Spawn}},
    {750, 1100, {Sc3Val402C_Spawn, Sc3Val402D_Spawn}},
    {1050, 1300, {Sc3Val20241D_Spawn, Sc3Val20241E_Spawn}},
    {1320, 1500, {Sc3Val40l2A_Spawn, Sc3Val40l2B_Spawn}},
    {1520, 1800, {Sc3Val40l2C_Spawn, Sc3Val40l2D_Spawn}},
    {1820, 2000, {Sc3Val40l2E_Spawn}},
    {2020, 2300, {Sc3Val40l2F_Spawn, Sc3Val40l2G_Spawn}},
    {1320, 1600, {Sc3Valarm70A_Spawn}, Hard},
    {1380, 1650, {Sc3Valarm71A_Spawn, Sc3Valarm72A_Spawn}, Hard},
    {1660, 1900, {Sc3Valarm73A_Spawn, Sc3Valarm73B_Spawn}, Hard},
    {1690, 1950, {Sc3Valarm74A_Spawn, Sc3Valarm75A_Spawn, Sc3Valarm74B_Spawn, Sc3Valarm75B_Spawn}, Hard},
    {1960, 2700, {Sc3Valarm71A_Spawn, Sc3Valarm72A_Spawn}, Hard},
    {1990, 2700, {Sc3Valarm74A_Spawn, Sc3Valarm75A_Spawn, Sc3Valarm74B_Spawn, Sc3Valarm75B_Spawn}, Hard},
    {2300, 2700, {Sc3Valarm73A_Spawn, Sc3Valarm73B_Spawn}, Hard},
    {2300, 2700, {Sc3Valarm70A_Spawn}, Hard},
    {2720, 2900, {Sc3Val40l2A_Spawn, Sc3Val40l2B_Spawn}, Hard},
    {2920, 3200, {Sc3Val40l2C_Spawn, Sc3Val40l2D_Spawn}, Hard},
    {3220, 3400, {Sc3Val40l2E_Spawn}, Hard},
    {3420, 3700, {Sc3Val40l2F_Spawn, Sc3Val40l2G_Spawn}, Hard},
    // Each cycle opens with all nine split-drop groups, on the counts 1 to
    // 30.
    {0, 30, {Sc3Val1A_Spawn, Sc3Val1B_Spawn, Sc3Val1C_Spawn, Sc3Val1D_Spawn, Sc3Val1E_Spawn, Sc3Val1F_Spawn}},
    {0, 30, {Sc3Val1G_Spawn, Sc3Val1H_Spawn, Sc3Val1I_Spawn}},
};

#undef SC3_SNAKES_LEFT
#undef SC3_SNAKES_RIGHT

}  // namespace

void Sc3Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

// The fourth boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 1770 while the boss is hurt and alive. Both
// bounds of a window hold. A window's long list of spawners goes on in the
// next row of the same bounds.
#include "stages/scene6/sc6_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/scene6/sc6_boss_sets.h"

namespace {

// The beams strike only on the harder difficulties; the split drops fall
// only on the easy one.
constexpr WindowCondition Hard = WindowCondition::Difficulty2Or3;
constexpr WindowCondition Easy = WindowCondition::Difficulty1;

#define SC6_SPLIT_DROPS_FIRST {Sc6Val13A_Spawn, Sc6Val13B_Spawn, Sc6Val13C_Spawn, Sc6Val13D_Spawn, Sc6Val13E_Spawn}
#define SC6_SPLIT_DROPS_LAST {Sc6Val13F_Spawn, Sc6Val13G_Spawn, Sc6Val13H_Spawn, Sc6Val13I_Spawn}

// Where two windows of one spawner meet, that frame calls it twice and its
// counters step twice.
#define SC6_CHAINS {Sc6Zor3A_Spawn, Sc6Zor3B_Spawn, Sc6Zor3C_Spawn, Sc6Zor3D_Spawn, Sc6Zor3E_Spawn, Sc6Zor3F_Spawn}

const AttackWindow kWindows[] = {
    {5, 200, SC6_CHAINS},
    {50, 120, {Sc6Val3017aA_Spawn, Sc6Val3018aA_Spawn}},
    {0, 100, {Sc6Val402B_Spawn}},
    {0, 100, {Sc6Val402C_Spawn}},
    {200, 300, {Sc6Val402A_Spawn}},
    {240, 280, {Sc6Val20241A_Spawn}},
    {240, 280, {Sc6Val20241B_Spawn}},
    {300, 600, {Sc6Valarm51A_Move}, Hard},
    {300, 600, {Sc6Valarm51B_Move}, Hard},
    {600, 700, {Sc6Val3017aA_Spawn, Sc6Val3018aA_Spawn}},
    {500, 700, {Sc6Val20241C_Spawn}},
    {500, 700, {Sc6Val20241D_Spawn}},
    {770, 900, {Sc6Val20241G_Spawn}},
    {770, 900, {Sc6Val20241H_Spawn}},
    {800, 980, {Sc6Val20241E_Spawn}},
    {800, 980, {Sc6Val20241F_Spawn}},
    {1000, 1300, {Sc6Valarm51A_Move}, Hard},
    {1000, 1300, {Sc6Valarm51B_Move}, Hard},
    {1200, 1300, {Sc6Val402B_Spawn}},
    {1200, 1300, {Sc6Val402C_Spawn}},
    {300, 500, SC6_SPLIT_DROPS_FIRST, Easy},
    {300, 500, SC6_SPLIT_DROPS_LAST, Easy},
    {1020, 1200, SC6_SPLIT_DROPS_FIRST, Easy},
    {1020, 1200, SC6_SPLIT_DROPS_LAST, Easy},
    {1120, 1200, {Sc6Val402B_Spawn}, Easy},
    {1120, 1200, {Sc6Val402C_Spawn}, Easy},
    {1100, 1200, {Sc6Val402A_Spawn}, Easy},
    {1300, 1450, {Sc6Val20241C_Spawn}},
    {1300, 1450, {Sc6Val20241D_Spawn}},
    {1450, 1500, {Sc6Val20241A_Spawn}},
    {1450, 1500, {Sc6Val20241B_Spawn}},
    {1500, 1750, SC6_CHAINS},
};

#undef SC6_CHAINS

#undef SC6_SPLIT_DROPS_FIRST
#undef SC6_SPLIT_DROPS_LAST

}  // namespace

void Sc6Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

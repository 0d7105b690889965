// The fifth boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 3000 (4390 at Difficulty 2 and 3) while the boss is
// hurt and alive. Where two windows of one spawner meet (700 for the V rows
// F and G), that frame calls it twice and its counters step twice.
#include "stages/scene8/sc8_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "stages/scene8/sc8_chains.h"

namespace {

#define SC8_CHAINS_FIRST {Sc8Zor7A_Spawn, Sc8Zor7B_Spawn, Sc8Zor7C_Spawn, Sc8Zor7D_Spawn}
#define SC8_CHAINS_LAST {Sc8Zor7E_Spawn, Sc8Zor7F_Spawn, Sc8Zor7G_Spawn, Sc8Zor7H_Spawn}

constexpr WindowCondition Easy = WindowCondition::Difficulty1;
// Difficulty 2 is never set by the game; it plays as 3.
constexpr WindowCondition Hard = WindowCondition::Difficulty2Or3;

const AttackWindow kWindows[] = {
    {5, 500, {Sc8Vall3013A_Spawn, Sc8Vall3014A_Spawn}},
    {1500, 2500, {Sc8Val20wA_Spawn, Sc8Val21wA_Spawn, Sc8Val20wB_Spawn, Sc8Val21wB_Spawn}, Easy},
    {2000, 2500, {Sc8Vall3013A_Spawn, Sc8Vall3014A_Spawn, Sc8Vall3013B_Spawn, Sc8Vall3014B_Spawn}, Easy},
    {2350, 2800, SC8_CHAINS_FIRST, Easy},
    {2350, 2800, SC8_CHAINS_LAST, Easy},
    {2510, 3000, {Sc8Vall3013C_Spawn, Sc8Vall3014C_Spawn}, Easy},
    {1900, 3300, {Sc8Val20wA_Spawn, Sc8Val21wA_Spawn, Sc8Val20wB_Spawn, Sc8Val21wB_Spawn}, Hard},
    {2400, 3300, {Sc8Vall3013A_Spawn, Sc8Vall3014A_Spawn, Sc8Vall3013B_Spawn, Sc8Vall3014B_Spawn}, Hard},
    {3310, 4000, {Sc8Vall3013C_Spawn, Sc8Vall3014C_Spawn}, Hard},
    {3800, 4390, SC8_CHAINS_FIRST, Hard},
    {3800, 4390, SC8_CHAINS_LAST, Hard},
    {0, 400, SC8_CHAINS_FIRST},
    {0, 400, SC8_CHAINS_LAST},
    {50, 100, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {100, 400, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {150, 400, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {400, 600, {Sc8Val20241C_Spawn}},
    {450, 500, {Sc8Val20241E_Spawn}},
    {500, 700, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {480, 580, {Sc8Val405A_Spawn, Sc8Val405B_Spawn}},
    {700, 1000, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {880, 1080, {Sc8Val20241H_Spawn}},
    {680, 980, {Sc8Valarm31A_Spawn, Sc8Valarm32A_Spawn}, Hard},
    {750, 1100, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {1100, 1500, {Sc8Valarm31A_Spawn, Sc8Valarm32A_Spawn}, Hard},
    {1270, 1400, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {1300, 1400, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {1340, 1500, {Sc8Val20241A_Spawn}},
    {1800, 2100, {Sc8Val20241C_Spawn}},
    {2100, 2400, {Sc8Val20241D_Spawn}},
    {1500, 1960, {Sc8Valarm33A_Spawn, Sc8Valarm34A_Spawn}, Hard},
    {1750, 1900, {Sc8Valarm31A_Spawn, Sc8Valarm32A_Spawn}, Hard},
};

#undef SC8_CHAINS_FIRST
#undef SC8_CHAINS_LAST

}  // namespace

void Sc8Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

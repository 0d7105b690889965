// The fifth boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 3000 (4390 at Difficulty 2 and 3) while the boss is
// hurt and alive. Where two windows of one spawner meet (700 for the V rows
// F and G), that frame calls it twice and its counters step twice.
#include "stages/stage5/sc8_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/stage5/sc8_boss_sets.h"

namespace {

const AttackWindow kWindows[] = {
    {50, 100, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {100, 400, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {150, 400, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {450, 500, {Sc8Val20241E_Spawn}},
    {500, 700, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {480, 580, {Sc8Val405A_Spawn, Sc8Val405B_Spawn}},
    {700, 1000, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {750, 1100, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {1270, 1400, {Sc8Vall20A_Spawn, Sc8Vall20B_Spawn}},
    {1300, 1400, {Sc8Val20241F_Spawn, Sc8Val20241G_Spawn}},
    {1340, 1500, {Sc8Val20241A_Spawn}},
};

}  // namespace

void Sc8Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

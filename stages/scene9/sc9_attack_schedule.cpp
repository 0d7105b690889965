// The scene-9 boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 1220 while the boss is hurt and alive. Where two
// windows of one spawner meet (800 for the rows C and D), that frame calls
// it twice and its counters step twice.
#include "stages/scene9/sc9_attack_schedule.h"

#include "stages/common/attack_windows.h"
#include "stages/common/shared_boss_sets.h"
#include "stages/scene9/sc9_boss_sets.h"

namespace {

#define SC9_SPLITS_FIRST {Sc9Val1A_Spawn, Sc9Val1B_Spawn, Sc9Val1C_Spawn, Sc9Val1D_Spawn, Sc9Val1E_Spawn}
#define SC9_SPLITS_LAST {Sc9Val1F_Spawn, Sc9Val1G_Spawn, Sc9Val1H_Spawn, Sc9Val1I_Spawn}

const AttackWindow kWindows[] = {
    {20, 80, {Sc9Val402C_Spawn, Sc9Val402D_Spawn}},
    {80, 160, {Sc9Val402A_Spawn, Sc9Val402B_Spawn}},
    {160, 260, {Sc9Vall20A_Spawn}},
    {260, 360, {Sc8Val20241H_Spawn}},
    {360, 460, {Sc9Vall20A_Spawn}},
    {390, 460, SC9_SPLITS_FIRST},
    {390, 460, SC9_SPLITS_LAST},
    {460, 800, {Sc8Val20241H_Spawn, Sc9Val402C_Spawn, Sc9Val402D_Spawn}},
    {800, 1220, {Sc9Val402C_Spawn, Sc9Val402D_Spawn, Sc9Val402A_Spawn, Sc9Val402B_Spawn}},
    {1000, 1050, {Sc8Val20241H_Spawn}},
    {1140, 1200, SC9_SPLITS_FIRST},
    {1140, 1200, SC9_SPLITS_LAST},
};

#undef SC9_SPLITS_FIRST
#undef SC9_SPLITS_LAST

}  // namespace

void Sc9Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

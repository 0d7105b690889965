// The fourth boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 1770 while the boss is hurt and alive. Both
// bounds of a window hold.
#include "stages/stage4/sc6_attack_schedule.h"

#include "game/game_state.h"
#include "stages/common/attack_windows.h"
#include "stages/stage4/sc6_boss_sets.h"

namespace {

// The beams strike only on the harder difficulties.
bool Hard() { return Difficulty == 2 || Difficulty == 3; }

const AttackWindow kWindows[] = {
    {300, 600, {Sc6Valarm51A_Move}, Hard},
    {300, 600, {Sc6Valarm51B_Move}, Hard},
    {1000, 1300, {Sc6Valarm51A_Move}, Hard},
    {1000, 1300, {Sc6Valarm51B_Move}, Hard},
};

}  // namespace

void Sc6Attack_Run(int counter) { AttackWindows_Run(kWindows, counter); }

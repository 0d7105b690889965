// The third boss's attack schedule: windows of its attack counter, which
// counts frames from 1 to 4900 while the boss is hurt and alive, then the
// split drops in windows of its hit points. A row with more calls than a
// window holds goes on in the next window of the same bounds.
#include "stages/scene5/sc5_attacks.h"

#include "game/game_state.h"
#include "stages/common/attack_windows.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene5/sc5_chains.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_fans.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene5/sc5_whips.h"

namespace {

constexpr WindowCondition ModeFlagBSet = WindowCondition::B1;

// The turned lines of each muzzle within 60 degrees of the aim.
#define ZV_SC5_LEFT_LINES \
  { Sc5Vall3011C_Spawn, Sc5Vall3011D_Spawn, Sc5Vall3011E_Spawn, Sc5Vall3011F_Spawn, Sc5Vall3011G_Spawn, Sc5Vall3011H_Spawn }
#define ZV_SC5_RIGHT_LINES \
  { Sc5Vall3011O_Spawn, Sc5Vall3011P_Spawn, Sc5Vall3011Q_Spawn, Sc5Vall3011R_Spawn, Sc5Vall3011S_Spawn, Sc5Vall3011T_Spawn }
#define ZV_SC5_CHAINS \
  { Sc5Zor4A_Spawn, Sc5Zor4B_Spawn, Sc5Zor5A_Spawn, Sc5Zor5B_Spawn, Sc5Zor6A_Spawn, Sc5Zor6B_Spawn }

const AttackWindow kWindows[] = {
    {30, 60, {Sc5Val20241C_Spawn, Sc5Val20241D_Spawn}},
    {60, 80, {Sc5Val405A_Spawn, Sc5Val405B_Spawn, Sc5Val405C_Spawn}},
    {100, 200, {Sc5Vall3011AC_Spawn, Sc5Vall3011AD_Spawn}},
    {160, 200, {Sc5Vall3011Y_Spawn, Sc5Vall3011Z_Spawn}},
    {200, 300, {Sc5Vall20D_Spawn, Sc5Vall20E_Spawn}},
    {250, 280, ZV_SC5_LEFT_LINES},
    {250, 280, ZV_SC5_RIGHT_LINES},
    {300, 500, {Sc5Vall3011AA_Spawn, Sc5Vall3011AB_Spawn}},
    {380, 500, {Sc5Vall3011Y_Spawn, Sc5Vall3011Z_Spawn}},
    {300, 400, {Sc5Val20241C_Spawn, Sc5Val20241D_Spawn}, ModeFlagBSet},
    {450, 500, {Sc5Val405A_Spawn, Sc5Val405B_Spawn, Sc5Val405C_Spawn}},
    {510, 540, ZV_SC5_LEFT_LINES},
    {510, 540, ZV_SC5_RIGHT_LINES},
    {400, 500, {Sc5Vall20B_Spawn, Sc5Vall20C_Spawn}},
    {500, 550, {Sc5Val20241C_Spawn, Sc5Val20241D_Spawn}},
    {550, 800, {Sc5Vall20B_Spawn, Sc5Vall20C_Spawn}},
    {600, 750, {Sc5Val3017aA_Spawn, Sc5Val3018aA_Spawn}},
    {800, 950, {Sc5Vall20A_Spawn}},
    {950, 1200, {Sc5Vall3011AC_Spawn, Sc5Vall3011AD_Spawn}},
    {1000, 1200, {Sc5Vall3011AA_Spawn, Sc5Vall3011AB_Spawn}},
    {1050, 1200, {Sc5Vall3011Y_Spawn, Sc5Vall3011Z_Spawn}},
    // Here each muzzle adds its line at 90 degrees.
    {1200, 1250, ZV_SC5_LEFT_LINES},
    {1200, 1250, {Sc5Vall3011I_Spawn}},
    {1200, 1250, ZV_SC5_RIGHT_LINES},
    {1200, 1250, {Sc5Vall3011U_Spawn}},
    {1250, 1500, {Sc5Val3017aA_Spawn, Sc5Val3018aA_Spawn, Sc5Val3017aB_Spawn, Sc5Val3018aB_Spawn}},
    {1510, 1900, ZV_SC5_CHAINS},
    // The large fans: the centre muzzle at every width, then the side
    // muzzles.
    {1920, 2100, {Sc5Val40l1A_Spawn}},
    {2120, 2300, {Sc5Val40l1D_Spawn}},
    {2320, 2500, {Sc5Val40l1G_Spawn}},
    {2520, 2700, {Sc5Val40l1J_Spawn}},
    {2720, 2900, {Sc5Val40l1M_Spawn}},
    {2920, 3100, {Sc5Val40l1P_Spawn}},
    {3120, 3300, {Sc5Val40l1S_Spawn}},
    {3320, 3500, {Sc5Val40l1B_Spawn, Sc5Val40l1C_Spawn}},
    {3520, 3700, {Sc5Val40l1E_Spawn, Sc5Val40l1F_Spawn}},
    {3720, 3900, {Sc5Val40l1H_Spawn, Sc5Val40l1I_Spawn}},
    {3920, 4100, {Sc5Val40l1K_Spawn, Sc5Val40l1L_Spawn}},
    {4120, 4300, {Sc5Val40l1N_Spawn, Sc5Val40l1O_Spawn}},
    {4320, 4500, {Sc5Val40l1Q_Spawn, Sc5Val40l1R_Spawn}},
    {4520, 4700, {Sc5Val40l1T_Spawn, Sc5Val40l1U_Spawn}},
    {4720, 4900, {Sc5Val40l1E_Spawn, Sc5Val40l1F_Spawn}},
};

#undef ZV_SC5_LEFT_LINES
#undef ZV_SC5_RIGHT_LINES
#undef ZV_SC5_CHAINS

struct HpWindow {
  float lo, hi;
};
constexpr HpWindow kSplitDropWindows[] = {{740, 770}, {460, 490}, {60, 90}};

constexpr Step kSplitDrops[] = {Sc5Val13A_Spawn, Sc5Val13B_Spawn, Sc5Val13C_Spawn, Sc5Val13D_Spawn, Sc5Val13E_Spawn,
                                Sc5Val13F_Spawn, Sc5Val13G_Spawn, Sc5Val13H_Spawn, Sc5Val13I_Spawn};

}  // namespace

void Sc5Attacks_Run(int counter) {
  AttackWindows_Run(kWindows, counter);
  // The title's mode flags never see the split drops.
  if (ModeFlagA == 1) return;
  const float hp = Sc5BossState.hp;
  for (const HpWindow& w : kSplitDropWindows)
    if (w.lo <= hp && hp <= w.hi) Steps_Run(kSplitDrops);
}

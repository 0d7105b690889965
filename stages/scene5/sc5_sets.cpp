/*
 * Gathers the Move, Draw and Park functions of every boss set into constant Step tables and runs
 * them through Steps_Run. The fans enter both tables by expanding sc5_fan_list.h. The lines enter
 * kParkOrder by expanding sc5_line_list.h but are named one by one in kSets, so a line added to
 * the list is parked, yet moved and drawn only once it is also added to kSets. Frame order and
 * park order differ: in a frame the turned lines come before the darts, while the reset parks the
 * lines in list order, darts first.
 */
#include "stages/scene5/sc5_sets.h"

#include "game/game_state.h"
#include "stages/common/step_list.h"
#include "stages/scene5/sc5_chains.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_fans.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene5/sc5_whips.h"

namespace {

// Expands to two table entries with their trailing comma, so the uses below need no separators
// between them.
#define ZV_SC5_MOVE_DRAW(set) set##_Move, set##_Draw,

// Each set moved then drawn, in the frame's order up to the chains.
constexpr Step kSets[] = {
#define ZV_SC5_FAN(set, count) ZV_SC5_MOVE_DRAW(set)
#include "stages/scene5/sc5_fan_list.h"
#undef ZV_SC5_FAN
    // The turned lines.
    ZV_SC5_MOVE_DRAW(Sc5Vall3011A) ZV_SC5_MOVE_DRAW(Sc5Vall3011B) ZV_SC5_MOVE_DRAW(Sc5Vall3011C)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011D) ZV_SC5_MOVE_DRAW(Sc5Vall3011E) ZV_SC5_MOVE_DRAW(Sc5Vall3011F)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011G) ZV_SC5_MOVE_DRAW(Sc5Vall3011H) ZV_SC5_MOVE_DRAW(Sc5Vall3011I)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011J) ZV_SC5_MOVE_DRAW(Sc5Vall3011K) ZV_SC5_MOVE_DRAW(Sc5Vall3011L)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011M) ZV_SC5_MOVE_DRAW(Sc5Vall3011N) ZV_SC5_MOVE_DRAW(Sc5Vall3011O)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011P) ZV_SC5_MOVE_DRAW(Sc5Vall3011Q) ZV_SC5_MOVE_DRAW(Sc5Vall3011R)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011S) ZV_SC5_MOVE_DRAW(Sc5Vall3011T) ZV_SC5_MOVE_DRAW(Sc5Vall3011U)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011V) ZV_SC5_MOVE_DRAW(Sc5Vall3011W) ZV_SC5_MOVE_DRAW(Sc5Vall3011X)
    // The V rows.
    ZV_SC5_MOVE_DRAW(Sc5Vall20D) ZV_SC5_MOVE_DRAW(Sc5Vall20E) ZV_SC5_MOVE_DRAW(Sc5Vall20B)
    ZV_SC5_MOVE_DRAW(Sc5Vall20C) ZV_SC5_MOVE_DRAW(Sc5Val20241E) ZV_SC5_MOVE_DRAW(Sc5Val20241F)
    ZV_SC5_MOVE_DRAW(Sc5Vall20A)
    // The darts.
    ZV_SC5_MOVE_DRAW(Sc5Vall3011AC) ZV_SC5_MOVE_DRAW(Sc5Vall3011AD) ZV_SC5_MOVE_DRAW(Sc5Vall3011Y)
    ZV_SC5_MOVE_DRAW(Sc5Vall3011Z) ZV_SC5_MOVE_DRAW(Sc5Vall3011AA) ZV_SC5_MOVE_DRAW(Sc5Vall3011AB)
    // The small fans, the rings and the twin drops.
    ZV_SC5_MOVE_DRAW(Sc5Val20241C) ZV_SC5_MOVE_DRAW(Sc5Val20241D) ZV_SC5_MOVE_DRAW(Sc5Val20241A)
    ZV_SC5_MOVE_DRAW(Sc5Val20241B) ZV_SC5_MOVE_DRAW(Sc5Val405A) ZV_SC5_MOVE_DRAW(Sc5Val405B)
    ZV_SC5_MOVE_DRAW(Sc5Val405C)
    // The split drops.
    ZV_SC5_MOVE_DRAW(Sc5Val13A) ZV_SC5_MOVE_DRAW(Sc5Val13B) ZV_SC5_MOVE_DRAW(Sc5Val13C)
    ZV_SC5_MOVE_DRAW(Sc5Val13D) ZV_SC5_MOVE_DRAW(Sc5Val13E) ZV_SC5_MOVE_DRAW(Sc5Val13F)
    ZV_SC5_MOVE_DRAW(Sc5Val13G) ZV_SC5_MOVE_DRAW(Sc5Val13H) ZV_SC5_MOVE_DRAW(Sc5Val13I)
    // The chains.
    ZV_SC5_MOVE_DRAW(Sc5Zor4A) ZV_SC5_MOVE_DRAW(Sc5Zor4B) ZV_SC5_MOVE_DRAW(Sc5Zor5A)
    ZV_SC5_MOVE_DRAW(Sc5Zor5B) ZV_SC5_MOVE_DRAW(Sc5Zor6A) ZV_SC5_MOVE_DRAW(Sc5Zor6B)
};

// Other mode flags than the title's move the V rows a second time.
constexpr Step kVRowsAgain[] = {Sc5Vall20D_Move,   Sc5Vall20E_Move,   Sc5Vall20B_Move, Sc5Vall20C_Move,
                                Sc5Val20241E_Move, Sc5Val20241F_Move, Sc5Vall20A_Move};

// The whips come last.
constexpr Step kWhips[] = {ZV_SC5_MOVE_DRAW(Sc5Val3017aA) ZV_SC5_MOVE_DRAW(Sc5Val3018aA)
                               ZV_SC5_MOVE_DRAW(Sc5Val3017aB) ZV_SC5_MOVE_DRAW(Sc5Val3018aB)};
#undef ZV_SC5_MOVE_DRAW

// Wraps the chain loop in one Step so that the chains park together at their own place in
// kParkOrder, right after the fans and before the whips.
void ParkChains() {
  for (const StepChainSet* chain : Sc5Chains) StepChain_Park(*chain);
}

// The reset's order of kinds.
constexpr Step kParkOrder[] = {
#define ZV_SC5_FAN(set, count) set##_Park,
#include "stages/scene5/sc5_fan_list.h"
#undef ZV_SC5_FAN
    ParkChains,
    Sc5Val3017aA_Park,
    Sc5Val3018aA_Park,
    Sc5Val3017aB_Park,
    Sc5Val3018aB_Park,
    Sc5Val20241C_Park,
    Sc5Val20241D_Park,
#define ZV_SC5_LINE(set, n, ox, oy, turn, speeds, slide) set##_Park,
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE
    Sc5Val405A_Park,
    Sc5Val405B_Park,
    Sc5Val405C_Park,
    Sc5Val20241A_Park,
    Sc5Val20241B_Park,
    Sc5Vall20A_Park,
    Sc5Vall20B_Park,
    Sc5Vall20C_Park,
    Sc5Vall20D_Park,
    Sc5Vall20E_Park,
    Sc5Val20241E_Park,
    Sc5Val20241F_Park,
    Sc5Val13A_Park,
    Sc5Val13B_Park,
    Sc5Val13C_Park,
    Sc5Val13D_Park,
    Sc5Val13E_Park,
    Sc5Val13F_Park,
    Sc5Val13G_Park,
    Sc5Val13H_Park,
    Sc5Val13I_Park,
};

}  // namespace

// With ModeFlagB at 1 the seven V rows are moved a second time only after kSets has drawn them, so
// each frame draws them before that second move; the whips move and draw last either way.
void Sc5Sets_MoveAndDraw() {
  Steps_Run(kSets);
  if (ModeFlagB == 1) Steps_Run(kVRowsAgain);
  Steps_Run(kWhips);
}

// Parks each set once, in kParkOrder: fans, chains, whips, small fans, the lines in list order,
// twin drops, rings, V rows, then split drops.
void Sc5Sets_Park() { Steps_Run(kParkOrder); }

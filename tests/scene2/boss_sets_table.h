// The bosses' bullet sets as the stage-content reset walks them, with the
// bound of each set's random animation cell and the heading its parked
// records rest at. The reset's one table of start values gives every parked
// aimed set -3 degrees, but the small fan sets of the third and fourth
// bosses and the scene-7 ring -3 pi / 580 radians.
#pragma once

#include <cmath>
#include <vector>

#include "stages/scene4/sc4_boss_sets.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_fans.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "stages/scene7/sc7_bolts.h"
#include "stages/scene7/sc7_falling_sets.h"
#include "stages/scene9/sc9_boss_sets.h"
#include "support/angles.h"

namespace resets {

// -3 x pi / 180 radians, about -0.0524; the five rows that override it use -3 x pi / 580, about
// -0.0162, so those sets rest at a shallower angle than every other aimed set.
inline constexpr float kSetRestHeading = -3 * kPi / 180;

// One row of the reset table: which record array a set lives in, how many of its records the reset
// touches, and the values it gives them. Rows are initialized by position, so the field order is
// part of the contract. restHeading sits before beam, which is why the beam rows must spell out
// kSetRestHeading to reach the beam field. Moving or inserting a field would shift every
// initializer in the table.
struct BossSetRef {
  // Always the set's own identifier as text, including the rows the scene-5 macros build, where
  // #set turns the macro argument into a string.
  const char* name;
  ShotRecord* shots;         // one of shots, aimed and beam is set
  // Aimed records, the kind that carries the heading restHeading sets; the rows that ZV_SC5_FAN
  // and ZV_SC5_LINE build always fill this slot.
  AimedShotRecord* aimed;
  // Records the reset walks from the start of the array; BossSetRecords counts one random draw for
  // each, so this is also the row's share of that total. The two beam rows use 1 because each
  // points at a single record.
  int count;
  // Every row uses 7 or 10: fan macro rows use 7, line macro rows 10, aimed rows either value, and
  // every plain shot row and beam row 10.
  int cellBound;  // animFrame (a beam's flashFrame) := R(cellBound)
  // Only five rows pass another value, all of them aimed: Sc5Val20241C/D, Sc6Val20241C/D and
  // Sc7Val20241D, each with -3 x pi / 580.
  float restHeading = kSetRestHeading;  // the aimed sets' parked heading
  // Null except on the two scene-6 rows, which pass the address of one BeamStrikeRecord with count
  // 1 and both array pointers null; there the R(cellBound) draw lands in flashFrame rather than
  // animFrame.
  BeamStrikeRecord* beam = nullptr;
};

// Builds the table once, on the first call, as a function-local static, and returns that same
// vector every time after. The row order is the order in which the reset draws its random numbers.
// Moving, adding or removing a row therefore changes the number every later record receives. For
// the same reason, the sections follow the reset's walk over scenes 2, 4, 8, 5, 6, 7, 3 and 9, not
// the order of the scenes.
inline const std::vector<BossSetRef>& BossSetsInResetOrder() {
  // The two scene-5 list headers are expanded inline here, and each ZV_SC5_FAN or ZV_SC5_LINE use
  // in them becomes one row. The fan macro fixes cellBound at 7. The line macro keeps only the set
  // and its count, ignores its other arguments and fixes 10. Each macro is undefined right after
  // its include so it cannot leak into the code that follows.
  static const std::vector<BossSetRef> sets = {
      {"Sc2Val405A", Sc2Val405A, nullptr, 20, 10},
      {"Sc2Val405B", Sc2Val405B, nullptr, 20, 10},
      {"Sc2Vall20E", Sc2Vall20E, nullptr, 20, 10},
      {"Sc2Vall20F", Sc2Vall20F, nullptr, 20, 10},
      {"Sc2Valarm11A", Sc2Valarm11A, nullptr, 20, 10},
      {"Sc2Valarm12A", Sc2Valarm12A, nullptr, 20, 10},
      {"Sc2Val201A", nullptr, Sc2Val201A, 5, 10},
      {"Sc2Val201B", nullptr, Sc2Val201B, 5, 10},
      {"Sc2Vall301A", nullptr, Sc2Vall301A, 5, 10},
      {"Sc2Vall301B", nullptr, Sc2Vall301B, 5, 10},
      {"Sc2Vall301C", nullptr, Sc2Vall301C, 5, 10},
      {"Sc2Vall301D", nullptr, Sc2Vall301D, 5, 10},
      {"Sc2Vall301E", nullptr, Sc2Vall301E, 5, 10},
      {"Sc2Vall301F", nullptr, Sc2Vall301F, 5, 10},
      {"Sc2Vall301G", nullptr, Sc2Vall301G, 5, 10},
      {"Sc2Vall301H", nullptr, Sc2Vall301H, 5, 10},
      {"Sc2Vall20A", nullptr, Sc2Vall20A, 20, 7},
      {"Sc2Val20241A", nullptr, Sc2Val20241A, 36, 7},
      {"Sc2Val20241B", nullptr, Sc2Val20241B, 36, 7},
      {"Sc2Val20241C", nullptr, Sc2Val20241C, 36, 7},
      {"Sc2Val20241D", nullptr, Sc2Val20241D, 36, 7},
      {"Sc2Val20241E", nullptr, Sc2Val20241E, 36, 7},
      {"Sc2Val20241F", nullptr, Sc2Val20241F, 36, 7},
      {"Sc2Val20241G", nullptr, Sc2Val20241G, 108, 7},
      {"Sc2Val20241H", nullptr, Sc2Val20241H, 108, 7},
      {"Sc2Val20241I", nullptr, Sc2Val20241I, 108, 7},
      {"Sc2Val20241J", nullptr, Sc2Val20241J, 108, 7},
      {"Sc2Val20241K", nullptr, Sc2Val20241K, 108, 7},
      {"Sc2Val20241L", nullptr, Sc2Val20241L, 108, 7},
      {"Sc2Val40LA", nullptr, Sc2Val40LA, 25, 7},
      {"Sc2Val20241M", nullptr, Sc2Val20241M, 25, 7},
      {"Sc2Vall20B", nullptr, Sc2Vall20B, 35, 7},
      {"Sc2Val20241N", nullptr, Sc2Val20241N, 35, 7},
      {"Sc2Vall20C", Sc2Vall20C, nullptr, 30, 10},
      {"Sc2Vall20D", Sc2Vall20D, nullptr, 30, 10},
      {"Sc2Val404A", Sc2Val404A, nullptr, 35, 10},
      {"Sc2Vall20G", Sc2Vall20G, nullptr, 50, 10},
      {"Sc2Vall20H", Sc2Vall20H, nullptr, 50, 10},
      {"Sc2Val12A", Sc2Val12A, nullptr, 2, 10},
      {"Sc2Val12B", Sc2Val12B, nullptr, 3, 10},
      {"Sc2Val12C", Sc2Val12C, nullptr, 4, 10},
      // The scene-4 section: the second boss's sets that stage launches too.
      {"Sc3Val405C", Sc3Val405C, nullptr, 20, 10},
      {"Sc3Val405D", Sc3Val405D, nullptr, 20, 10},
      {"Sc4Val20241A", nullptr, Sc4Val20241A, 72, 10},
      {"Sc4Val20241B", nullptr, Sc4Val20241B, 72, 10},
      {"Sc3Val405A", Sc3Val405A, nullptr, 30, 10},
      {"Sc3Val405B", Sc3Val405B, nullptr, 30, 10},
      {"Sc4Vall20A", Sc4Vall20A, nullptr, 50, 10},
      {"Sc4Vall20B", Sc4Vall20B, nullptr, 50, 10},
      {"Sc4Vall20C", Sc4Vall20C, nullptr, 50, 10},
      {"Sc4Vall20D", Sc4Vall20D, nullptr, 50, 10},
      {"Sc4Vall20E", Sc4Vall20E, nullptr, 50, 10},
      {"Sc4Val12A", Sc4Val12A, nullptr, 2, 10},
      {"Sc4Val12B", Sc4Val12B, nullptr, 3, 10},
      {"Sc4Val12C", Sc4Val12C, nullptr, 3, 10},
      {"Sc4Val12D", Sc4Val12D, nullptr, 3, 10},
      {"Sc4Val12E", Sc4Val12E, nullptr, 4, 10},
      // The scene-8 section.
      {"Sc8Val20wA", nullptr, Sc8Val20wA, 36, 7},
      {"Sc8Val21wA", nullptr, Sc8Val21wA, 36, 7},
      {"Sc8Val20wB", nullptr, Sc8Val20wB, 36, 7},
      {"Sc8Val21wB", nullptr, Sc8Val21wB, 36, 7},
      {"Sc8Vall3013A", nullptr, Sc8Vall3013A, 36, 7},
      {"Sc8Vall3014A", nullptr, Sc8Vall3014A, 36, 7},
      {"Sc8Vall3013B", nullptr, Sc8Vall3013B, 36, 7},
      {"Sc8Vall3014B", nullptr, Sc8Vall3014B, 36, 7},
      {"Sc8Vall3013C", nullptr, Sc8Vall3013C, 108, 7},
      {"Sc8Vall3014C", nullptr, Sc8Vall3014C, 108, 7},
      {"Sc8Valarm31A", Sc8Valarm31A, nullptr, 20, 10},
      {"Sc8Valarm32A", Sc8Valarm32A, nullptr, 20, 10},
      {"Sc8Valarm33A", Sc8Valarm33A, nullptr, 20, 10},
      {"Sc8Valarm34A", Sc8Valarm34A, nullptr, 20, 10},
      {"Sc8Val405A", Sc8Val405A, nullptr, 20, 10},
      {"Sc8Val405B", Sc8Val405B, nullptr, 20, 10},
      {"Sc8Val20241A", nullptr, Sc8Val20241A, 200, 10},
      {"Sc8Val20241B", nullptr, Sc8Val20241B, 300, 10},
      {"Sc8Val20241C", nullptr, Sc8Val20241C, 200, 10},
      {"Sc8Val20241D", nullptr, Sc8Val20241D, 300, 10},
      {"Sc8Val20241E", Sc8Val20241E, nullptr, 50, 10},
      {"Sc8Val20241F", Sc8Val20241F, nullptr, 50, 10},
      {"Sc8Val20241G", Sc8Val20241G, nullptr, 50, 10},
      {"Sc8Vall20A", Sc8Vall20A, nullptr, 50, 10},
      {"Sc8Vall20B", Sc8Vall20B, nullptr, 50, 10},
      {"Sc8Val12A", Sc8Val12A, nullptr, 2, 10},
      {"Sc8Val12B", Sc8Val12B, nullptr, 3, 10},
      {"Sc8Val12C", Sc8Val12C, nullptr, 3, 10},
      {"Sc8Val12D", Sc8Val12D, nullptr, 3, 10},
      {"Sc8Val12E", Sc8Val12E, nullptr, 3, 10},
      {"Sc8Val12F", Sc8Val12F, nullptr, 3, 10},
      {"Sc8Val12G", Sc8Val12G, nullptr, 4, 10},
      // The scene-5 section: its chains and whips draw no cell.
#define ZV_SC5_FAN(set, count) {#set, nullptr, set, count, 7},
#include "stages/scene5/sc5_fan_list.h"
#undef ZV_SC5_FAN
      {"Sc5Val20241C", nullptr, Sc5Val20241C, 15, 7, -3 * kPi / 580},
      {"Sc5Val20241D", nullptr, Sc5Val20241D, 15, 7, -3 * kPi / 580},
#define ZV_SC5_LINE(set, n, ox, oy, turn, speeds, slide) {#set, nullptr, set, n, 10},
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE
      {"Sc5Val405A", Sc5Val405A, nullptr, 20, 10},
      {"Sc5Val405B", Sc5Val405B, nullptr, 20, 10},
      {"Sc5Val405C", Sc5Val405C, nullptr, 20, 10},
      {"Sc5Val20241A", nullptr, Sc5Val20241A, 72, 10},
      {"Sc5Val20241B", nullptr, Sc5Val20241B, 72, 10},
      {"Sc5Vall20A", Sc5Vall20A, nullptr, 50, 10},
      {"Sc5Vall20B", Sc5Vall20B, nullptr, 50, 10},
      {"Sc5Vall20C", Sc5Vall20C, nullptr, 50, 10},
      {"Sc5Vall20D", Sc5Vall20D, nullptr, 50, 10},
      {"Sc5Vall20E", Sc5Vall20E, nullptr, 50, 10},
      {"Sc5Val20241E", Sc5Val20241E, nullptr, 50, 10},
      {"Sc5Val20241F", Sc5Val20241F, nullptr, 50, 10},
      {"Sc5Val13A", Sc5Val13A, nullptr, 2, 10},
      {"Sc5Val13B", Sc5Val13B, nullptr, 2, 10},
      {"Sc5Val13C", Sc5Val13C, nullptr, 2, 10},
      {"Sc5Val13D", Sc5Val13D, nullptr, 3, 10},
      {"Sc5Val13E", Sc5Val13E, nullptr, 3, 10},
      {"Sc5Val13F", Sc5Val13F, nullptr, 3, 10},
      {"Sc5Val13G", Sc5Val13G, nullptr, 3, 10},
      {"Sc5Val13H", Sc5Val13H, nullptr, 3, 10},
      {"Sc5Val13I", Sc5Val13I, nullptr, 4, 10},
      // The scene-6 section.
      {"Sc6Valarm51A", nullptr, nullptr, 1, 10, kSetRestHeading, &Sc6Valarm51A},
      {"Sc6Valarm51B", nullptr, nullptr, 1, 10, kSetRestHeading, &Sc6Valarm51B},
      {"Sc6Val20241A", nullptr, Sc6Val20241A, 35, 7},
      {"Sc6Val20241B", nullptr, Sc6Val20241B, 35, 7},
      {"Sc6Val20241C", nullptr, Sc6Val20241C, 25, 7, -3 * kPi / 580},
      {"Sc6Val20241D", nullptr, Sc6Val20241D, 25, 7, -3 * kPi / 580},
      {"Sc6Val402A", Sc6Val402A, nullptr, 50, 10},
      {"Sc6Val402B", Sc6Val402B, nullptr, 50, 10},
      {"Sc6Val402C", Sc6Val402C, nullptr, 50, 10},
      {"Sc6Val20241E", Sc6Val20241E, nullptr, 50, 10},
      {"Sc6Val20241F", Sc6Val20241F, nullptr, 50, 10},
      {"Sc6Val20241G", Sc6Val20241G, nullptr, 50, 10},
      {"Sc6Val20241H", Sc6Val20241H, nullptr, 50, 10},
      {"Sc6Val13A", Sc6Val13A, nullptr, 2, 10},
      {"Sc6Val13B", Sc6Val13B, nullptr, 2, 10},
      {"Sc6Val13C", Sc6Val13C, nullptr, 2, 10},
      {"Sc6Val13D", Sc6Val13D, nullptr, 3, 10},
      {"Sc6Val13E", Sc6Val13E, nullptr, 3, 10},
      {"Sc6Val13F", Sc6Val13F, nullptr, 3, 10},
      {"Sc6Val13G", Sc6Val13G, nullptr, 3, 10},
      {"Sc6Val13H", Sc6Val13H, nullptr, 3, 10},
      {"Sc6Val13I", Sc6Val13I, nullptr, 4, 10},
      // The scene-7 section.
      {"Sc7BoltA", nullptr, Sc7BoltA, 6, 10},
      {"Sc7BoltB", nullptr, Sc7BoltB, 6, 10},
      {"Sc7BoltC", nullptr, Sc7BoltC, 6, 10},
      {"Sc7BoltD", nullptr, Sc7BoltD, 6, 10},
      {"Sc7BoltE", nullptr, Sc7BoltE, 6, 10},
      {"Sc7BoltF", nullptr, Sc7BoltF, 6, 10},
      {"Sc7Val405A", Sc7Val405A, nullptr, 20, 10},
      {"Sc7Val405B", Sc7Val405B, nullptr, 20, 10},
      {"Sc7Val20241A", Sc7Val20241A, nullptr, 50, 10},
      {"Sc7Val401A", Sc7Val401A, nullptr, 50, 10},
      {"Sc7Val401B", Sc7Val401B, nullptr, 50, 10},
      {"Sc7Val401C", Sc7Val401C, nullptr, 50, 10},
      {"Sc7Val401D", Sc7Val401D, nullptr, 50, 10},
      {"Sc7Val20241B", Sc7Val20241B, nullptr, 50, 10},
      {"Sc7Val20241C", Sc7Val20241C, nullptr, 50, 10},
      {"Sc7Val20241D", nullptr, Sc7Val20241D, 300, 10, -3 * kPi / 580},
      {"Sc7Val1A", Sc7Val1A, nullptr, 2, 10},
      {"Sc7Val1B", Sc7Val1B, nullptr, 2, 10},
      {"Sc7Val1C", Sc7Val1C, nullptr, 2, 10},
      {"Sc7Val1D", Sc7Val1D, nullptr, 3, 10},
      {"Sc7Val1E", Sc7Val1E, nullptr, 3, 10},
      {"Sc7Val1F", Sc7Val1F, nullptr, 3, 10},
      {"Sc7Val1G", Sc7Val1G, nullptr, 3, 10},
      {"Sc7Val1H", Sc7Val1H, nullptr, 3, 10},
      {"Sc7Val1I", Sc7Val1I, nullptr, 4, 10},
      // The scene-3 section.
      {"Sc3Val40l2A", nullptr, Sc3Val40l2A, 15, 7},
      {"Sc3Val40l2B", nullptr, Sc3Val40l2B, 15, 7},
      {"Sc3Val40l2C", nullptr, Sc3Val40l2C, 35, 7},
      {"Sc3Val40l2D", nullptr, Sc3Val40l2D, 35, 7},
      {"Sc3Val40l2E", nullptr, Sc3Val40l2E, 55, 7},
      {"Sc3Val40l2F", nullptr, Sc3Val40l2F, 55, 7},
      {"Sc3Val40l2G", nullptr, Sc3Val40l2G, 55, 7},
      {"Sc3Valarm70A", Sc3Valarm70A, nullptr, 20, 10},
      {"Sc3Valarm71A", Sc3Valarm71A, nullptr, 20, 10},
      {"Sc3Valarm72A", Sc3Valarm72A, nullptr, 20, 10},
      {"Sc3Valarm73A", Sc3Valarm73A, nullptr, 20, 10},
      {"Sc3Valarm73B", Sc3Valarm73B, nullptr, 20, 10},
      {"Sc3Valarm74A", Sc3Valarm74A, nullptr, 20, 10},
      {"Sc3Valarm75A", Sc3Valarm75A, nullptr, 20, 10},
      {"Sc3Valarm74B", Sc3Valarm74B, nullptr, 20, 10},
      {"Sc3Valarm75B", Sc3Valarm75B, nullptr, 20, 10},
      {"Sc3Vall301A", nullptr, Sc3Vall301A, 5, 10},
      {"Sc3Vall301B", nullptr, Sc3Vall301B, 5, 10},
      {"Sc3Vall301C", nullptr, Sc3Vall301C, 5, 10},
      {"Sc3Vall302A", nullptr, Sc3Vall302A, 5, 10},
      {"Sc3Vall301D", nullptr, Sc3Vall301D, 5, 10},
      {"Sc3Vall301E", nullptr, Sc3Vall301E, 5, 10},
      {"Sc3Vall301F", nullptr, Sc3Vall301F, 5, 10},
      {"Sc3Vall301G", nullptr, Sc3Vall301G, 5, 10},
      {"Sc3Vall301H", nullptr, Sc3Vall301H, 5, 10},
      {"Sc3Vall302B", nullptr, Sc3Vall302B, 5, 10},
      {"Sc3Vall301I", nullptr, Sc3Vall301I, 5, 10},
      {"Sc3Vall301J", nullptr, Sc3Vall301J, 5, 10},
      {"Sc3Val405E", Sc3Val405E, nullptr, 20, 10},
      {"Sc3Val405F", Sc3Val405F, nullptr, 20, 10},
      {"Sc3Val20241A", nullptr, Sc3Val20241A, 72, 10},
      {"Sc3Val20241B", nullptr, Sc3Val20241B, 72, 10},
      {"Sc3Val20241C", Sc3Val20241C, nullptr, 50, 10},
      {"Sc3Val402A", Sc3Val402A, nullptr, 50, 10},
      {"Sc3Val402B", Sc3Val402B, nullptr, 50, 10},
      {"Sc3Val402C", Sc3Val402C, nullptr, 50, 10},
      {"Sc3Val402D", Sc3Val402D, nullptr, 50, 10},
      {"Sc3Val20241D", Sc3Val20241D, nullptr, 50, 10},
      {"Sc3Val20241E", Sc3Val20241E, nullptr, 50, 10},
      {"Sc3Val1A", Sc3Val1A, nullptr, 2, 10},
      {"Sc3Val1B", Sc3Val1B, nullptr, 2, 10},
      {"Sc3Val1C", Sc3Val1C, nullptr, 2, 10},
      {"Sc3Val1D", Sc3Val1D, nullptr, 3, 10},
      {"Sc3Val1E", Sc3Val1E, nullptr, 3, 10},
      {"Sc3Val1F", Sc3Val1F, nullptr, 3, 10},
      {"Sc3Val1G", Sc3Val1G, nullptr, 3, 10},
      {"Sc3Val1H", Sc3Val1H, nullptr, 3, 10},
      {"Sc3Val1I", Sc3Val1I, nullptr, 4, 10},
      // The scene-9 section: its V rows, the fifth boss's ring set that
      // stage launches, its split drops.
      {"Sc9Vall20A", Sc9Vall20A, nullptr, 50, 10},
      {"Sc9Val402A", Sc9Val402A, nullptr, 50, 10},
      {"Sc9Val402B", Sc9Val402B, nullptr, 50, 10},
      {"Sc9Val402C", Sc9Val402C, nullptr, 50, 10},
      {"Sc9Val402D", Sc9Val402D, nullptr, 50, 10},
      {"Sc8Val20241H", nullptr, Sc8Val20241H, 300, 10},
      {"Sc9Val1A", Sc9Val1A, nullptr, 2, 10},
      {"Sc9Val1B", Sc9Val1B, nullptr, 2, 10},
      {"Sc9Val1C", Sc9Val1C, nullptr, 2, 10},
      {"Sc9Val1D", Sc9Val1D, nullptr, 3, 10},
      {"Sc9Val1E", Sc9Val1E, nullptr, 3, 10},
      {"Sc9Val1F", Sc9Val1F, nullptr, 3, 10},
      {"Sc9Val1G", Sc9Val1G, nullptr, 3, 10},
      {"Sc9Val1H", Sc9Val1H, nullptr, 3, 10},
      {"Sc9Val1I", Sc9Val1I, nullptr, 4, 10},
  };
  // A reference to the static, valid for the rest of the program; the rows hold pointers into the
  // stage globals rather than copies, so a walk over them reaches the live records.
  return sets;
}

// How many random numbers the stage-content reset draws.
inline int BossSetRecords() {
  // Counted in int; the largest rows hold 300 records, so the total stays far inside int's range.
  int n = 0;
  // Adds each row's count once, so a beam row adds 1. The scene-2 section alone gives 6 x 20 + 10
  // x 5 + 20 + 6 x 36 + 6 x 108 + 2 x 25 + 2 x 35 + 2 x 30 + 35 + 2 x 50 + 2 + 3 + 4 = 1378 draws.
  // The macro-built scene-5 rows add whatever counts their list headers give.
  for (const BossSetRef& s : BossSetsInResetOrder()) n += s.count;
  return n;
}

}  // namespace resets

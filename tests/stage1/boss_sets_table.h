// The bosses' bullet sets as the stage-content reset walks them, with the
// bound of each set's random animation cell.
#pragma once

#include <vector>

#include "enemies/bullets/aimed_ring.h"
#include "stages/stage1/sc2_boss_sets.h"

// The later bosses' sets, declared by their kinds.
ZV_AIMED_RING_BOSS_DECLARE(Sc8Val20241A, 200)
ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241A, 72)
ZV_AIMED_RING_BOSS_DECLARE(Sc3Val20241B, 72)

namespace resets {

// Names one bullet array for the reset: its label, pointer, record count and cell bound.
struct BossSetRef {
  const char* name;
  ShotRecord* shots;         // one of shots and aimed is set
  AimedShotRecord* aimed;
  int count;
  int cellBound;  // animFrame := R(cellBound)
};

// The rows are in the order the reset visits the sets. A reordered row changes which random number
// each record receives.
inline const std::vector<BossSetRef>& BossSetsInResetOrder() {
  // A function-local static, built on first call and shared by every caller after that. The cell
  // bound is 7 for the aimed sets from Sc2Vall20A to Sc2Val20241N, and 10 for every other row.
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
      // The scene-8 section.
      {"Sc8Val20241A", nullptr, Sc8Val20241A, 200, 10},
      // The scene-3 section.
      {"Sc3Val20241A", nullptr, Sc3Val20241A, 72, 10},
      {"Sc3Val20241B", nullptr, Sc3Val20241B, 72, 10},
  };
  return sets;
}

// How many random numbers the stage-content reset draws.
inline int BossSetRecords() {
  // Sums count over every row; for the table as listed this is 1722.
  int n = 0;
  for (const BossSetRef& s : BossSetsInResetOrder()) n += s.count;
  return n;
}

}  // namespace resets

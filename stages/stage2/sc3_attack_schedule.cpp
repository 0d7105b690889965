// The second boss's attack schedule as a table. Both bounds of every window
// count; the windows are tested in table order, so a frame inside two
// windows of one spawner calls it twice and its counters step twice. The
// rows marked hard run only at Difficulty 3, whose cycle is long enough to
// reach them.
#include "stages/stage2/sc3_attack_schedule.h"

#include "game/game_state.h"
#include "stages/stage2/sc3_boss_sets.h"

namespace {

using Spawn = void (*)();
constexpr int kMaxSpawners = 12;

struct AttackWindow {
  int lo, hi;
  bool hardOnly = false;
  Spawn spawners[kMaxSpawners];
};

const AttackWindow kSchedule[] = {
    {.lo = 400, .hi = 500, .spawners = {Sc3Val20241A_Spawn, Sc3Val20241B_Spawn}},
};

}  // namespace

void Sc3Attack_Run(int counter) {
  for (const AttackWindow& w : kSchedule) {
    if (counter < w.lo || counter > w.hi || (w.hardOnly && Difficulty != 3)) continue;
    for (Spawn spawn : w.spawners)
      if (spawn) spawn();
  }
}

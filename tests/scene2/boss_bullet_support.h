// Fixtures for the boss bullet kinds: the first boss at a fixed place with
// every one of its sets parked, the ship alive at a fixed place, no bomb and
// no time passing.
#pragma once

#include <vector>

#include "engine/qz_random.h"
#include "game/sprite_assets.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "support/bullet_fixture.h"

namespace enemytest {

class BossBulletTest : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    Sc2BossSets_Park();
    Sc2BossState.x = 180.5f;
    Sc2BossState.y = 10.25f;
  }

  // Runs `calls` calls of a Spawn and returns, per record, the call that
  // first made it active (-1: never).
  template <class Record>
  static std::vector<int> StartCalls(void (*spawn)(), Record* records, int count, int calls) {
    std::vector<int> started(count, -1);
    for (int call = 1; call <= calls; ++call) {
      spawn();
      for (int i = 0; i < count; ++i)
        if (started[i] < 0 && records[i].active == 1) started[i] = call;
    }
    return started;
  }
};

}  // namespace enemytest

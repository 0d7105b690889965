// A boss's section of the stage-content reset: its state first, then its
// bullet sets, then its blasts, so that the sets' random draws come in the
// same place of the sequence whatever the boss.
#include <gtest/gtest.h>

#include "stages/common/boss_list.h"

namespace {

struct SeenBySets {
  float hp;
  int largeFrame, smallFrame;
  bool called;
};
SeenBySets Seen;
const BossDef* Parking = nullptr;

void RecordWhatTheSetsSee() {
  Seen = {Parking->state->hp, Parking->largeBlasts[0].animFrame, Parking->smallBlasts[0].animFrame, true};
}

TEST(BossReset, SetsAreParkedAfterTheStateAndBeforeTheBlasts) {
  for (const BossDef* boss : BossList) {
    SCOPED_TRACE(boss->name);
    BossDef def = *boss;
    def.parkSets = RecordWhatTheSetsSee;
    Parking = &def;
    Seen = {};
    boss->state->hp = -1;
    boss->largeBlasts[0].animFrame = 3;
    boss->smallBlasts[0].animFrame = 4;
    Boss_ResetState(def);
    ASSERT_TRUE(Seen.called);
    EXPECT_EQ(Seen.hp, boss->startHp) << "the state is back first";
    EXPECT_EQ(Seen.largeFrame, 3) << "the blasts come after the sets";
    EXPECT_EQ(Seen.smallFrame, 4) << "the blasts come after the sets";
    EXPECT_EQ(boss->largeBlasts[0].animFrame, 0);
    EXPECT_EQ(boss->smallBlasts[0].animFrame, 0);
  }
}

}  // namespace

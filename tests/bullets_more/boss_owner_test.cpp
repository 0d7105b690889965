// A set fires the same way from a boss as from a family: its bullets leave
// from the boss's corner, and a scheduled set advances the emitter counter
// it is given, no other.
#include "bullet_test_support.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/spiral_stream_sets.h"
#include "enemies/bullets/straight_shot_sets.h"

namespace enemytest {
namespace {

BossState Boss;

class BossFires : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    Boss = BossState{};
    Boss.x = 180.5f;
    Boss.y = 20.25f;
  }
};

// The owner view reads the same corner and counter whichever kind holds it.
TEST_F(BossFires, OwnerViewReadsTheBossForEverySlot) {
  const BulletOwner owner = BossOwner(Boss, 4);
  for (int slot : {0, 3}) {
    EXPECT_EQ(owner.X(slot), 180.5f);
    EXPECT_EQ(owner.Y(slot), 20.25f);
    EXPECT_EQ(&owner.Counter(slot), &Boss.emitterCounters[4]);
  }
}

TEST_F(BossFires, SpiralStreamAdvancesItsEmitterCounter) {
  struct Case {
    int emitter;
  } cases[] = {{0}, {5}, {17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emitter);
    Boss.emitterCounters[c.emitter] = 0;
    SpiralStreamSet set = Szak53LVall3014Set;
    set.owner = BossOwner(Boss, c.emitter);
    SpiralStream_Park(set);
    for (int call = 0; call < 2; ++call) SpiralStream_Fire(set);
    EXPECT_EQ(Boss.emitterCounters[c.emitter], 2);
    for (int e = 0; e < BossMaxEmitters; ++e) {
      if (e == c.emitter) continue;
      EXPECT_EQ(Boss.emitterCounters[e], 0) << e;
    }
    const AimedShotRecord& first = set.records[0];
    EXPECT_EQ(first.active, 1);
    EXPECT_EQ(first.x, 180.5f + Szak53LVall3014Set.offsetX);
    EXPECT_EQ(first.y, 20.25f + Szak53LVall3014Set.offsetY);
    EXPECT_EQ(Szak53L[0].fireCounterB, 0) << "the family's counter is not touched";
    Boss.emitterCounters[c.emitter] = 0;
    SpiralStream_Park(set);
  }
}

TEST_F(BossFires, PerSlotKindsFireEveryRecordFromTheBoss) {
  StraightShotSet straight = Szak9Val13ASet;
  straight.owner = BossOwner(Boss);
  StraightShot_Fire(straight);
  AimedShotSet aimed = Szak6AVall302Set;
  aimed.owner = BossOwner(Boss);
  AimedShot_Fire(aimed);
  for (int i = 0; i < straight.count; ++i) {
    EXPECT_EQ(straight.records[i].x, 180.5f + straight.offsetX) << i;
    EXPECT_EQ(straight.records[i].y, 20.25f + straight.offsetY) << i;
  }
  for (int i = 0; i < aimed.count; ++i) {
    EXPECT_EQ(aimed.records[i].x, 180.5f + aimed.offsetX) << i;
    EXPECT_EQ(aimed.records[i].y, 20.25f + aimed.offsetY) << i;
  }
  StraightShot_Park(straight);
  AimedShot_Park(aimed);
}

}  // namespace
}  // namespace enemytest

// The stage-content reset parks every record of the bosses' sets, set
// after set in the reset's order, drawing each record's animation cell from
// the random sequence the common reset seeded.
#include <numbers>

#include "boss_sets_table.h"
#include "engine/qz_random.h"
#include "game/resets.h"
#include "support/game_fixture.h"

using namespace resets;

namespace {

using BossSetsReset = GameFixture;

// Every record gets nonzero values, so a pass shows the reset parked each record rather than
// finding it parked already.
void ScrambleBossSets() {
  for (const BossSetRef& s : BossSetsInResetOrder())
    for (int i = 0; i < s.count; ++i) {
      if (s.shots) s.shots[i] = {99, 44, 100, 100, 5, 6, 7, 1};
      if (s.aimed) s.aimed[i] = {99, 44, 100, 100, 1, 2, 3, 4, 5, 6, 1};
      // A beam set has one record, written again on each pass of `i`.
      if (s.beam) *s.beam = {99, 100, 100, 1};
    }
}

// Takes exactly one cell per record in reset order, checking shots, then aimed, then beam for each
// set.
std::vector<int> Cells() {
  std::vector<int> cells;
  for (const BossSetRef& s : BossSetsInResetOrder())
    for (int i = 0; i < s.count; ++i)
      cells.push_back(s.shots ? s.shots[i].animFrame : s.aimed ? s.aimed[i].animFrame : s.beam->flashFrame);
  return cells;
}

TEST_F(BossSetsReset, EveryRecordIsParkedWithItsCellDrawnInTheResetsOrder) {
  ScrambleBossSets();
  // Draws from the seed what the reset should lay out: one value per record, in reset order,
  // modulo the set's cellBound.
  qzRandom::Seed(77);
  std::vector<int> expected;
  for (const BossSetRef& s : BossSetsInResetOrder())
    for (int i = 0; i < s.count; ++i) expected.push_back(qzRandom::Next() % s.cellBound);
  // The draw after all of them. After the reset it must come next, which proves the reset drew no
  // extra values.
  const int next = qzRandom::Next();
  qzRandom::Seed(77);
  Game_ResetStageContent();
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(qzRandom::Next(), next) << "one draw per record, no more";
  for (const BossSetRef& s : BossSetsInResetOrder()) {
    SCOPED_TRACE(s.name);
    for (int i = 0; i < s.count; ++i) {
      if (s.shots) {
        const ShotRecord& r = s.shots[i];
        ASSERT_TRUE(r.x == -500 && r.y == 2550 && r.active == 0 && r.launchCounter == 0 && r.vx == 0 &&
                    r.vy == 0 && r.spare == 0)
            << i;
      } else if (s.beam) {
        ASSERT_TRUE(s.beam->x == -500 && s.beam->y == 2550 && s.beam->active == 0);
      } else {
        const AimedShotRecord& r = s.aimed[i];
        ASSERT_TRUE(r.x == -500 && r.y == 2550 && r.active == 0 && r.launchCounter == 0 && r.dx == 0 &&
                    r.dy == 0 && r.x0 == 0 && r.y0 == 0 && r.speed == 0)
            << i;
        // Aimed records come to rest on their set's own restHeading rather than on 0.
        ASSERT_FLOAT_EQ(r.heading, s.restHeading) << i;
      }
    }
  }
}

// The same seed lays out the same cells; another seed other cells.
TEST_F(BossSetsReset, TheCellsFollowTheSeed) {
  qzRandom::Seed(5);
  Game_ResetStageContent();
  const std::vector<int> first = Cells();
  // Scrambling between the two resets shows the second layout is drawn anew, not left over from
  // the first.
  ScrambleBossSets();
  qzRandom::Seed(5);
  Game_ResetStageContent();
  EXPECT_EQ(Cells(), first);
  qzRandom::Seed(6);
  Game_ResetStageContent();
  EXPECT_NE(Cells(), first);
}

}  // namespace

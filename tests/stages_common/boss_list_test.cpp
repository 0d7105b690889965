// Every boss of the boss list against its own values: start hit points,
// which lock tables Draw marks, the damage smoke, the spread of the defeat
// blasts, and the scene the defeat dissolves into. One row per boss; a boss
// that joins the list without a row here fails the first case.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_list.h"
#include "support/picture_checks.h"
#include "support/stage_frame_fixture.h"

namespace {

struct Puff {
  float maxHp;
  int dx, dy, slide;
  const int* picture;
};

struct Spread {
  int width, height;
};

struct BossRow {
  int scene;
  float startHp;
  bool marksLeft, marksRight;
  std::vector<Puff> smoke;
  Spread large, small;
  int nextScene, dissolveSteps;
};

const int* const Z3 = &SpriteAssets::ZBAK3B;
const int* const Z4 = &SpriteAssets::ZBAK4B;

const BossRow kRows[] = {
    {.scene = 2, .startHp = 1020, .marksLeft = true, .marksRight = true,
     .smoke = {{90, 140, 50, 28, Z3}, {90, 220, 50, 28, Z3}, {70, 60, 100, 28, Z3}, {70, 300, 100, 28, Z3}},
     .large = {440, 360}, .small = {440, 360}, .nextScene = 3, .dissolveSteps = 30},
    {.scene = 3, .startHp = 1000, .marksLeft = false, .marksRight = true,
     .smoke = {{90, 150, 70, 28, Z3}, {90, 270, 70, 28, Z3}, {70, 90, 0, 28, Z3}, {70, 330, 0, 28, Z3}},
     .large = {500, 350}, .small = {500, 350}, .nextScene = 5, .dissolveSteps = 60},
    {.scene = 4, .startHp = 600, .marksLeft = true, .marksRight = true,
     .smoke = {{90, 140, 70, 28, Z4}, {90, 220, 70, 28, Z4}, {70, 60, 20, 28, Z4}, {70, 300, 20, 28, Z4}},
     .large = {440, 280}, .small = {440, 280}, .nextScene = 5, .dissolveSteps = 30},
    // The lower pair slides 19 pixels a cell, not 28; the small blasts
    // spread 10 pixels less far down.
    {.scene = 5, .startHp = 800, .marksLeft = true, .marksRight = true,
     .smoke = {{90, 140, 70, 28, Z3}, {90, 220, 70, 28, Z3}, {70, 60, 150, 19, Z3}, {70, 300, 150, 19, Z3}},
     .large = {440, 320}, .small = {440, 310}, .nextScene = 6, .dissolveSteps = 30},
    {.scene = 6, .startHp = 1000, .marksLeft = true, .marksRight = true,
     .smoke = {{60, 30, 20, 28, Z3}, {60, 270, 20, 28, Z3}, {60, 150, 100, 28, Z3}},
     .large = {380, 320}, .small = {380, 320}, .nextScene = 8, .dissolveSteps = 30},
    {.scene = 7, .startHp = 1400, .marksLeft = false, .marksRight = true,
     .smoke = {{70, 70, 20, 28, Z3}, {70, 310, 20, 28, Z3}, {70, 190, 100, 28, Z3}},
     .large = {460, 330}, .small = {460, 330}, .nextScene = 8, .dissolveSteps = 30},
    {.scene = 8, .startHp = 1500, .marksLeft = true, .marksRight = true,
     .smoke = {{90, 150, 60, 28, Z3}, {90, 230, 60, 28, Z3}, {70, 70, 10, 28, Z4}, {70, 310, 10, 28, Z4}},
     .large = {460, 320}, .small = {460, 320}, .nextScene = 10, .dissolveSteps = 30},
    {.scene = 9, .startHp = 1220, .marksLeft = false, .marksRight = true,
     .smoke = {{90, 180, 130, 28, Z3}, {90, 220, 130, 28, Z3}, {70, 120, 70, 28, Z3}, {70, 280, 70, 28, Z3}},
     .large = {480, 320}, .small = {480, 320}, .nextScene = 10, .dissolveSteps = 60},
};

const BossRow* RowOfScene(int scene) {
  for (const BossRow& row : kRows)
    if (row.scene == scene) return &row;
  return nullptr;
}

constexpr int kMarkSize = 60, kSmokeCell = 80;
constexpr int kLargeOffset = -100, kSmallOffset = -40;

// Pixels that differ between two pictures of the same size.
int Differences(const PixelGrid& a, const PixelGrid& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

int Lit(const PixelGrid& g) { return LitPixels(g, 0, 0, g.width, g.height); }

class BossListRows : public StageBossFixture {
 protected:
  void SetUp() override {
    StageBossFixture::SetUp();
    transparent_ = qzDraw::CreateObject(480, 480, 1);
  }

  // The boss's own row with a body that draws nothing, so that only the
  // smoke and the lock marks reach the back buffer.
  BossDef WithoutBody(const BossDef& boss) const {
    BossDef def = boss;
    def.body.picture = &transparent_;
    return def;
  }

  int transparent_ = 0;
};

TEST_F(BossListRows, EveryBossOfTheListHasOneRow) {
  EXPECT_EQ(std::size(kRows), static_cast<size_t>(BossCount));
  for (int i = 0; i < BossCount; ++i) EXPECT_EQ(BossList[i]->scene, BossOrder[i]) << "place " << i << " of the list";
  for (const BossDef* boss : BossList) {
    EXPECT_NE(RowOfScene(boss->scene), nullptr) << boss->name << " has no row";
    EXPECT_EQ(std::count_if(std::begin(BossList), std::end(BossList),
                            [&](const BossDef* other) { return other->scene == boss->scene; }),
              1)
        << boss->name;
  }
}

TEST_F(BossListRows, EachBossDefCarriesItsValues) {
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    SCOPED_TRACE(boss->name);
    EXPECT_EQ(boss->startHp, row->startHp);
    EXPECT_EQ(boss->drawsLockTable[0], row->marksLeft) << "left table";
    EXPECT_EQ(boss->drawsLockTable[1], row->marksRight) << "right table";
    ASSERT_EQ(boss->smoke.size(), row->smoke.size());
    for (size_t i = 0; i < row->smoke.size(); ++i) {
      const BossSmokePuff& got = boss->smoke[i];
      const Puff& want = row->smoke[i];
      EXPECT_EQ(got.maxHp, want.maxHp) << "puff " << i;
      EXPECT_EQ(got.dx, want.dx) << "puff " << i;
      EXPECT_EQ(got.dy, want.dy) << "puff " << i;
      EXPECT_EQ(got.slide, want.slide) << "puff " << i;
      EXPECT_EQ(got.picture, want.picture) << "puff " << i;
    }
    EXPECT_EQ(boss->largeSpread.width, row->large.width);
    EXPECT_EQ(boss->largeSpread.height, row->large.height);
    EXPECT_EQ(boss->smallSpread.width, row->small.width);
    EXPECT_EQ(boss->smallSpread.height, row->small.height);
    EXPECT_EQ(boss->nextScene, row->nextScene);
    EXPECT_EQ(boss->transitionSteps, row->dissolveSteps);
  }
}

TEST_F(BossListRows, TheResetGivesEachBossItsStartHitPoints) {
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    boss->state->hp = -3;
    Boss_ResetState(*boss);
    EXPECT_EQ(boss->state->hp, row->startHp) << boss->name;
  }
}

// Every entry of both tables locked: Draw shows a ROCK1 mark at each entry
// of the tables it marks, and nothing for the others.
TEST_F(BossListRows, DrawMarksTheLockedEntriesOfItsMarkedTables) {
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    Game_ResetStages();
    const BossLockTables& locks = boss->locks;
    const int left = ScreenLayout.fieldLeft + 10;
    for (int i = 0; i < locks.count; ++i) {
      locks.left[i] = LockOnTarget{left + 40 * i, 100, 1, 0};
      locks.right[i] = LockOnTarget{left + 40 * i, 300, 1, 0};
    }
    qzDraw::Clear();
    Boss_Draw(WithoutBody(*boss));
    const PixelGrid drawn = SnapshotBackBuffer();

    qzDraw::Clear();
    for (int i = 0; i < locks.count && row->marksLeft; ++i)
      qzDraw::Blit(left + 40 * i, 100, SpriteAssets::ROCK1, 0, 0, kMarkSize, kMarkSize);
    for (int i = 0; i < locks.count && row->marksRight; ++i)
      qzDraw::Blit(left + 40 * i, 300, SpriteAssets::ROCK1, 0, 0, kMarkSize, kMarkSize);
    const PixelGrid expected = SnapshotBackBuffer();

    EXPECT_GT(Lit(expected), 0) << boss->name << ": every boss marks at least one table";
    EXPECT_EQ(Differences(drawn, expected), 0) << boss->name;
  }
}

// On each side of every threshold: the puffs whose threshold the hit points
// are within, each at its offset, slid down by its slide per smoke cell.
TEST_F(BossListRows, SmokePuffsShowAtTheirThresholdsAndOffsets) {
  constexpr int kCell = 3;
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    std::vector<float> hps = {0, row->startHp};
    for (const Puff& p : row->smoke) {
      hps.push_back(p.maxHp);
      hps.push_back(p.maxHp + 0.5f);
    }
    for (float hp : hps) {
      Game_ResetStages();
      BossState& s = *boss->state;
      const int X = ScreenLayout.fieldLeft + 10, Y = 20;
      s.x = static_cast<float>(X) + 0.7f;
      s.y = static_cast<float>(Y) + 0.7f;
      s.hp = hp;
      s.smokeFrame = kCell;
      s.defeatTimer = -1e6f;  // a defeat step must not end the stage here
      qzDraw::Clear();
      Boss_Draw(WithoutBody(*boss));
      const PixelGrid drawn = SnapshotBackBuffer();

      qzDraw::Clear();
      int puffs = 0;
      for (const Puff& p : row->smoke) {
        if (hp <= 0 || hp > p.maxHp) continue;
        ++puffs;
        qzDraw::Blit(X + p.dx, Y + p.dy + p.slide * kCell, *p.picture, kSmokeCell * kCell, 0,
                     kSmokeCell * kCell + kSmokeCell, kSmokeCell);
      }
      const PixelGrid expected = SnapshotBackBuffer();
      if (puffs > 0) {
        EXPECT_GT(Lit(expected), 0) << boss->name << " hp " << hp;
      }
      // At hp 0 the defeat draws its blasts at their parked places, off the
      // field: still nothing shows.
      EXPECT_EQ(Differences(drawn, expected), 0) << boss->name << " hp " << hp << ": " << puffs << " puffs";
    }
  }
}

// Each defeat step moves the blasts to random places over the boss: x by
// the spread's width less the kind's offset, y by its height.
TEST_F(BossListRows, DefeatBlastsLandWithinTheirSpreads) {
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    Game_ResetStages();
    BossState& s = *boss->state;
    s.x = 210;
    s.y = 15;
    s.hp = 0;
    qzRandom::Seed(4242);
    Boss_Defeat(*boss);
    qzRandom::Seed(4242);
    for (const BossBlast& b : std::span(boss->largeBlasts, BossLargeBlastCount)) {
      const float x = 210 + static_cast<float>(qzRandom::Next() % row->large.width + kLargeOffset);
      const float y = 15 + static_cast<float>(qzRandom::Next() % row->large.height);
      EXPECT_EQ(b.x, x) << boss->name << " large blast";
      EXPECT_EQ(b.y, y) << boss->name << " large blast";
    }
    for (const BossBlast& b : std::span(boss->smallBlasts, BossSmallBlastCount)) {
      const float x = 210 + static_cast<float>(qzRandom::Next() % row->small.width + kSmallOffset);
      const float y = 15 + static_cast<float>(qzRandom::Next() % row->small.height);
      EXPECT_EQ(b.x, x) << boss->name << " small blast";
      EXPECT_EQ(b.y, y) << boss->name << " small blast";
    }
  }
}

TEST_F(BossListRows, TheDefeatDissolvesIntoTheNextScene) {
  FrameDelta = 0;  // the defeat clock stays where the case puts it
  for (const BossDef* boss : BossList) {
    const BossRow* row = RowOfScene(boss->scene);
    ASSERT_NE(row, nullptr) << boss->name;
    Game_ResetStages();
    ScreenTransition = {};
    SceneNumber = PreviousScene = boss->scene;
    boss->state->hp = 0;
    boss->state->defeatTimer = 70.01f;
    Boss_Defeat(*boss);
    EXPECT_EQ(SceneNumber, row->nextScene) << boss->name;
    EXPECT_EQ(ScreenTransition.type, ShakenLineDissolve) << boss->name;
    EXPECT_EQ(ScreenTransition.steps, row->dissolveSteps) << boss->name;
    EXPECT_EQ(boss->state->hp, row->startHp) << boss->name << ": the resets ran";
  }
}

}  // namespace

// The StraightShot kind over its sets: launch from the owner slots, the fall
// and drift, the bounds, the ship box that kills the ship, the bomb clear and
// the animated picture.
#include "enemy_test_support.h"
#include "support/game_fixture.h"

namespace enemytest {
namespace {

class StraightShot : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFamilies();
    ClearShotSets();
    Families_ParkAll();
    qzRandom::Seed(9);
    PlayerAlive = 1;
    PlayerX = 300;
    PlayerY = 400;
    BombActive = 0;
    FrameDelta = 0;
  }
  void TearDown() override {
    PlayerAlive = 1;
    BombActive = 0;
    FrameDelta = 0;
  }

  // A flying bullet of the set's record 0 at the given distance from the
  // ship's corner.
  static void FlyAt(const StraightShotSet& set, float dx, float dy) {
    set.records[0] = ShotRecord{};
    set.records[0].active = 1;
    set.records[0].x = PlayerX + dx;
    set.records[0].y = PlayerY + dy;
    set.records[0].vy = 130;
  }
};

// Hit at each of the four inclusive limits, missed one pixel (and a tenth of
// one) outside; the E sets of the wave families reach up to dy 20.
TEST_F(StraightShot, TheShipDiesExactlyInsideTheSetsBox) {
  struct Case {
    const StraightShotSet* set;
    float dx, dy;
    bool dies;
  } cases[] = {
      {&Szak21CVal13DSet, 14, 24, true},    {&Szak21CVal13DSet, 30, 24, true},
      {&Szak21CVal13DSet, 14, 30, true},    {&Szak21CVal13DSet, 30, 30, true},
      {&Szak21CVal13DSet, 22, 27, true},    {&Szak21CVal13DSet, 13, 27, false},
      {&Szak21CVal13DSet, 31, 27, false},   {&Szak21CVal13DSet, 22, 23, false},
      {&Szak21CVal13DSet, 22, 31, false},   {&Szak21CVal13DSet, 13.9f, 27, false},
      {&Szak21CVal13DSet, 30.1f, 27, false}, {&Szak21CVal13DSet, 22, 20, false},
      {&Szak21CVal13ESet, 14, 20, true},    {&Szak21CVal13ESet, 30, 20, true},
      {&Szak21CVal13ESet, 22, 19, false},   {&Szak21CVal13ESet, 30, 30, true},
      {&Szak21CVal13ESet, 31, 30, false},   {&Szak9Val13ASet, 14, 24, true},
      {&Szak9Val13ASet, 14, 23, false},     {&Szak52RVal11ESet, 30, 30, true},
      {&Szak52RVal11ESet, 30, 31, false},   {&Szak12Val2ESet, 13, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    SetUp();
    FlyAt(*c.set, c.dx, c.dy);
    StraightShot_Move(*c.set);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(c.set->records[0].active, 1) << "a bullet that hits flies on";
  }
}

// The bounds: y + 16 = 0 and y = 600 are inside, a little beyond is out; a
// freed record is parked. There is no bound on x.
TEST_F(StraightShot, RecordsLeavingTheFieldAreFreed) {
  struct Case {
    float x, y;
    bool staysActive;
  } cases[] = {
      {300, -16, true}, {300, -16.5f, false}, {300, 600, true}, {300, 600.5f, false}, {-300, 300, true},
      {1200, 300, true},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << ", y " << c.y);
    Szak9Val13ASet.records[0] = ShotRecord{0, 0, c.x, c.y, 0, 0, 0, 1};
    Szak9Val13A_Move();
    const ShotRecord& r = Szak9Val13A[0];
    EXPECT_EQ(r.active, c.staysActive ? 1 : 0);
    if (!c.staysActive) {
      EXPECT_EQ(r.x, -500);
      EXPECT_EQ(r.y, 2550);
    }
  }
}

// Fire launches every free record from its owner slot plus the set's
// offset, with its falling speed and drift; flying records are left alone.
// Move then falls and drifts by the speeds times FrameDelta.
TEST_F(StraightShot, FireLaunchesFromTheOwnerSlotsAndMoveFallsAndDrifts) {
  struct Case {
    const StraightShotSet* set;
    EnemyRecord* owner;
    float ox, oy, fallMin, fallMax, drift;
  } cases[] = {
      {&Szak9Val13ASet, Szak9, 22, 50, 140, 209, 0},      {&Szak9Val13BSet, Szak9, 22, 50, 150, 150, -20},
      {&Szak9Val13CSet, Szak9, 22, 50, 150, 150, 20},     {&Szak6RVal12BSet, Szak6R, 32, 50, 100, 149, -30},
      {&Szak12Val2DSet, Szak12, 32, 70, 100, 149, -46},   {&Szak12Val2ESet, Szak12, 32, 70, 100, 149, 46},
      {&Szak13LVal13CSet, Szak13L, 32, 50, 100, 129, 30}, {&Szak52LVal11DSet, Szak52L, 112, 50, 96, 96, -20},
      {&Szak22AVal13ESet, Szak22A, 42, 30, 130, 130, 40}, {&Szak21BVal13BSet, Szak21B, 37, 44, 130, 130, -20},
      {&Szak21CVal13ASet, Szak21C, 37, 40, 130, 130, 0},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "set with offset " << c.ox << ", " << c.oy);
    int n = c.set->count;
    for (int i = 0; i < n; ++i) {
      c.owner[i].x = 200.5f + 10 * i;
      c.owner[i].y = 100.25f + 20 * i;
    }
    EXPECT_EQ(c.set->owner.slots, c.owner);
    // In a set of several records the last one already flies: Fire leaves
    // it where it is.
    int launched = n > 1 ? n - 1 : 1;
    if (n > 1) c.set->records[n - 1] = ShotRecord{3, 4, 11, 22, 33, 44, 0, 1};
    StraightShot_Fire(*c.set);
    for (int i = 0; i < launched; ++i) {
      const ShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.x, c.owner[i].x + c.ox);
      EXPECT_EQ(r.y, c.owner[i].y + c.oy);
      EXPECT_GE(r.vy, c.fallMin);
      EXPECT_LE(r.vy, c.fallMax);
      EXPECT_EQ(r.vx, std::abs(c.drift));
    }
    if (n > 1) {
      EXPECT_EQ(c.set->records[n - 1].x, 11);
    }

    ShotRecord before = c.set->records[0];
    FrameDelta = 0.5f;
    StraightShot_Move(*c.set);
    FrameDelta = 0;
    EXPECT_FLOAT_EQ(c.set->records[0].y, before.y + before.vy * 0.5f);
    EXPECT_FLOAT_EQ(c.set->records[0].x, before.x + c.drift * 0.5f);
  }
}

// An open window over a live owner: one bullet per slot in flight, launched
// again by the first Fire after it has fallen out of the field. From a
// parked owner slot the bullet is launched far below the field and freed by
// the next Move, never hitting the ship.
TEST_F(StraightShot, AnOpenWindowRelaunchesEachBulletOnceItHasLeft) {
  Szak21C[0].active = 1;
  Szak21C[0].x = 300;
  Szak21C[0].y = 100;
  // The ship sits where a bullet launched from a parked slot would hit it
  // if that bullet were not freed first.
  PlayerX = -500 + 37 - 20;
  PlayerY = 2550 + 40 - 25;
  int launches = 0, parkedHits = 0;
  float lastY = 1e9f;
  FrameDelta = 1.0f / 60;
  for (int frame = 0; frame < 600; ++frame) {
    Szak21CVal13A_Fire();
    if (Szak21CVal13A[0].y < lastY) ++launches;
    lastY = Szak21CVal13A[0].y;
    Szak21CVal13A_Move();
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Szak21CVal13A[i].active, 0) << "frame " << frame;
    parkedHits += PlayerAlive == 0;
  }
  // 460 pixels at 130 per second: a little over 3.5 seconds per bullet.
  EXPECT_EQ(launches, 3);
  EXPECT_EQ(parkedHits, 0);
}

// While the bomb runs, a set with bomb clear has no flying record after
// any of its moves, even within an open Fire window; the others fly on.
TEST_F(StraightShot, TheBombFreesOnlyTheSetsMarkedForIt) {
  for (int i = 0; i < 3; ++i) Szak9[i] = EnemyRecord{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 100, 0, 0, 0, 1, 0};
  Szak52L[0] = Szak9[0];
  BombActive = 1;
  for (int frame = 0; frame < 3; ++frame) {
    Szak9Val13A_Fire();
    Szak52LVal11A_Fire();
    Szak9Val13A_Move();
    Szak52LVal11A_Move();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Szak9Val13A[i].active, 0);
      EXPECT_EQ(Szak9Val13A[i].y, 2550);
    }
    EXPECT_EQ(Szak52LVal11A[0].active, 1);
  }
  BombActive = 0;
  Szak9Val13A_Fire();
  Szak9Val13A_Move();
  EXPECT_EQ(Szak9Val13A[0].active, 1);
}

class StraightShotDraw : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ClearShotSets();
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
  }
};

// The VAL2 sets show cells 0 to 15 in turn, one per draw of a flying record,
// and free records keep their cell; a still picture's cell never moves.
// Each draw adds the cell's light at the truncated position.
TEST_F(StraightShotDraw, AnimatedSetsStepTheirCellOnlyWhileFlying) {
  Szak12Val2A[0] = ShotRecord{14, 0, 300.8f, 200.6f, 0, 100, 0, 1};
  Szak12Val2A[1] = ShotRecord{5, 0, 350, 200, 0, 100, 0, 0};
  Szak9Val13A[0] = ShotRecord{7, 0, 400, 200, 0, 100, 0, 1};
  int cells[3];
  for (int& cell : cells) {
    cell = Szak12Val2A[0].animFrame;
    qzDraw::Clear();
    Szak12Val2A_Draw();
  }
  EXPECT_EQ(cells[0], 14);
  EXPECT_EQ(cells[1], 15);
  EXPECT_EQ(cells[2], 0);
  EXPECT_EQ(Szak12Val2A[0].animFrame, 1);
  EXPECT_EQ(Szak12Val2A[1].animFrame, 5);

  // The last draw showed cell 0 of VAL2 at (300, 200) on a black buffer.
  plat::Surface* val2 = SpriteObjectTable[SpriteAssets::VAL2].surface;
  int lit = 0, wrong = 0;
  for (int v = 0; v < 16; ++v)
    for (int u = 0; u < 16; ++u) {
      uint16_t s = PixelAt(val2, u, v);
      lit += s != 0;
      wrong += (PixelAt(BackBuffer, 300 + u, 200 + v) & kFiveBitChannels) != (s & kFiveBitChannels);
    }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(wrong, 0);

  Szak9Val13A_Draw();
  EXPECT_EQ(Szak9Val13A[0].animFrame, 7);
}

}  // namespace
}  // namespace enemytest

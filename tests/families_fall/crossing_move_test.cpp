// The move of the crossing families: how far a frame carries each one, where
// its field ends and where a slot leaving it is parked, the lock marks a
// departing slot lets go, and the chase of the steering fallers.
#include <cmath>
#include <limits>

#include "crossing_test_support.h"

namespace crossingtest {
namespace {

class CrossingMove : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAll();
    FrameDelta = 0;
    PlayerX = 400;
    PlayerY = 500;
  }
  void TearDown() override { FrameDelta = 0; }
};

// Half a second at vx 40, vy 60 from (300, 200): every family's own way of
// using its speeds. A free slot beside it, inside the field, stays put, and
// nothing but the position changes.
TEST_F(CrossingMove, AFrameCarriesEachFamilyByItsSpeedsTimesTheFrameTime) {
  struct Case {
    const FamilyDef* family;
    float x, y;
  } cases[] = {
      {&Szak10Family, 300, 230},  {&Szak3Family, 280, 230},   {&Szak4Family, 280, 230},
      {&Szak1LFamily, 320, 230},  {&Szak1RFamily, 280, 230},  {&Szak6AFamily, 320, 230},
      {&Szak6BFamily, 320, 230},  {&Szak6CFamily, 300, 230},  {&Szak9Family, 300, 230},
      {&Szak12Family, 300, 230},  {&Szak6LFamily, 320, 230},  {&Szak6RFamily, 280, 230},
      {&Szak13LFamily, 320, 200}, {&Szak13RFamily, 280, 200}, {&Szak52LFamily, 330, 230},
      {&Szak52RFamily, 270, 230}, {&Szak21AFamily, 320, 230}, {&Szak21BFamily, 320, 230},
      {&Szak21CFamily, 320, 230}, {&Szak22AFamily, 280, 230}, {&Szak22BFamily, 280, 230},
      {&Szak22CFamily, 320, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    SetUp();
    FrameDelta = 0.5f;
    PlayerX = 320;  // level with the steering fallers after their step
    EnemyRecord& live = PlaceLive(*c.family, 0, 300, 200, 40, 60);
    live.animFrame = 4;
    live.angle = 14;
    live.noHit = 1;
    EnemyRecord expected = live;
    expected.x = c.x;
    expected.y = c.y;
    EnemyRecord* free = nullptr;
    EnemyRecord freeBefore{};
    if (c.family->capacity > 1) {
      free = &PlaceLive(*c.family, 1, 300, 200, 40, 60);
      free->active = 0;
      freeBefore = *free;
    }
    Of(*c.family).move();
    EXPECT_TRUE(SameRecord(live, expected)) << "at (" << live.x << ", " << live.y << ") vx " << live.vx;
    if (free) {
      EXPECT_TRUE(SameRecord(*free, freeBefore)) << "a free slot does not move";
    }
  }
}

// The field of each family: a slot at a limit stays, one a little beyond is
// freed and parked at the family's park point, with its explosion left as it
// was; a family with no limit on a side keeps a slot however far it goes.
TEST_F(CrossingMove, ASlotBeyondItsFamilysFieldIsFreedAndParked) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  struct Case {
    const FamilyDef* family;
    float minX, maxX, minY, maxY;
    float parkX;
  } cases[] = {
      {&Szak10Family, -kNone, kNone, -kNone, 600, -500}, {&Szak3Family, 100, 620, -100, 600, 360},
      {&Szak4Family, 80, 620, -120, 600, 350},           {&Szak1LFamily, -kNone, kNone, -kNone, 600, -500},
      {&Szak1RFamily, -kNone, kNone, -kNone, 600, -500}, {&Szak6AFamily, -kNone, kNone, -kNone, 600, -500},
      {&Szak6BFamily, -kNone, kNone, -kNone, 600, -500}, {&Szak6CFamily, -kNone, kNone, -kNone, 600, -500},
      {&Szak9Family, -kNone, kNone, -kNone, 600, -500},  {&Szak12Family, 100, kNone, -kNone, 600, -500},
      {&Szak6LFamily, 90, 620, -kNone, 600, 360},        {&Szak6RFamily, 90, 620, -kNone, 600, 360},
      {&Szak13LFamily, 90, 620, -kNone, 600, 360},       {&Szak13RFamily, 90, 620, -kNone, 600, 360},
      {&Szak52LFamily, -kNone, kNone, -kNone, 600, -500}, {&Szak52RFamily, -kNone, kNone, -kNone, 600, -500},
      {&Szak21AFamily, 90, 620, -90, 600, 355},          {&Szak21BFamily, 90, 620, -90, 600, 355},
      {&Szak21CFamily, 90, 620, -90, 600, -500},         {&Szak22AFamily, 90, 620, -90, 600, 355},
      {&Szak22BFamily, 90, 620, -90, 600, 355},          {&Szak22CFamily, 90, 620, -90, 600, -500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    struct Probe {
      float x, y;
      bool stays;
    };
    std::vector<Probe> probes;
    auto edge = [&](float limit, float outward, bool onX) {
      if (std::isinf(limit)) {
        float far = 3000 * outward;
        probes.push_back(onX ? Probe{far, 300, true} : Probe{300, far, true});
        return;
      }
      probes.push_back(onX ? Probe{limit, 300, true} : Probe{300, limit, true});
      probes.push_back(onX ? Probe{limit + 0.5f * outward, 300, false} : Probe{300, limit + 0.5f * outward, false});
    };
    edge(c.minX, -1, true);
    edge(c.maxX, 1, true);
    edge(c.minY, -1, false);
    edge(c.maxY, 1, false);
    for (const Probe& p : probes) {
      SCOPED_TRACE(::testing::Message() << "at (" << p.x << ", " << p.y << ")");
      SetUp();
      PlayerX = p.x;  // level with the ship, the steering fallers keep vx
      EnemyRecord& r = PlaceLive(*c.family, 0, p.x, p.y, 40, 60);
      r.dying = 1;
      r.explodeFrame = 3;
      r.explodeCycle = 1;
      Of(*c.family).move();
      EXPECT_EQ(r.active, p.stays ? 1 : 0);
      EXPECT_EQ(r.x, p.stays ? p.x : c.parkX);
      EXPECT_EQ(r.y, p.stays ? p.y : 2550);
      EXPECT_EQ(r.dying, 1);
      EXPECT_EQ(r.explodeFrame, 3);
      EXPECT_EQ(r.explodeCycle, 1);
      EXPECT_EQ(r.vx, 40);
      EXPECT_EQ(r.vy, 60);
    }
  }
}

// A slot that leaves the field lets its lock mark go (locked 0, the mark at
// the family's rest point) only when the mark lies outside the family's
// mark limits, which count as inside. The side families do so only for a
// slot that left through a side, and never look at the mark's y.
TEST_F(CrossingMove, ADepartingSlotLetsItsMarkGoOnlyWhenTheMarkIsOffTheField) {
  struct Case {
    const FamilyDef* family;
    LockOnTarget* table;
    float x, y;  // where the slot stands when Move looks at it
    int markX, markY;
    bool released;
    int restX, restY;
  } cases[] = {
      {&Szak3Family, Szak3LockOnTargets, 300, 601, 150, -70, false, 370, 500},
      {&Szak3Family, Szak3LockOnTargets, 300, 601, 620, 600, false, 370, 500},
      {&Szak3Family, Szak3LockOnTargets, 300, 601, 149, 300, true, 370, 500},
      {&Szak3Family, Szak3LockOnTargets, 300, -101, 621, 300, true, 370, 500},
      {&Szak3Family, Szak3LockOnTargets, 99, 300, 300, -71, true, 370, 500},
      {&Szak4Family, Szak4LockOnTargets, 300, 601, 300, 601, true, 370, 0},
      {&Szak21AFamily, Szak21ALockOnTargets, 300, -91, 150, 600, false, 370, 0},
      {&Szak21AFamily, Szak21ALockOnTargets, 621, 300, 300, 601, true, 370, 0},
      {&Szak21BFamily, Szak21ALockOnTargets, 89, 300, 149, 300, true, 370, 0},
      {&Szak22AFamily, Szak22ALockOnTargets, 300, 601, 300, -71, true, 370, 0},
      {&Szak22BFamily, Szak22ALockOnTargets, 300, 601, 300, 300, false, 370, 0},
      // The side families: out at the bottom the mark stays whatever it is.
      {&Szak6LFamily, Szak6LLockOnTargets, 300, 601, 0, 0, false, 370, 0},
      {&Szak6LFamily, Szak6LLockOnTargets, 621, 300, 620, -900, false, 370, 0},
      {&Szak6LFamily, Szak6LLockOnTargets, 621, 300, 621, 300, true, 370, 0},
      {&Szak6RFamily, Szak6RLockOnTargets, 89, 300, 109, 300, true, 370, 0},
      {&Szak13LFamily, Szak13LLockOnTargets, 621, 300, 110, 300, false, 370, 0},
      {&Szak13RFamily, Szak13RLockOnTargets, 89, 300, 700, 300, true, 370, 0},
      {&Szak13RFamily, Szak13RLockOnTargets, 300, 601, 700, 300, false, 370, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.family->name << " at (" << c.x << ", " << c.y << "), mark (" << c.markX
                                      << ", " << c.markY << ")");
    SetUp();
    PlaceLive(*c.family, 1, c.x, c.y);
    c.table[1] = {c.markX, c.markY, 1, 0};
    c.table[0] = {c.markX, c.markY, 1, 0};
    PlaceLive(*c.family, 0, 300, 300);
    Of(*c.family).move();
    EXPECT_EQ(c.family->table[1].active, 0);
    LockOnTarget expected = c.released ? LockOnTarget{c.restX, c.restY, 0, 0} : LockOnTarget{c.markX, c.markY, 1, 0};
    EXPECT_EQ(c.table[1].x, expected.x);
    EXPECT_EQ(c.table[1].y, expected.y);
    EXPECT_EQ(c.table[1].locked, expected.locked);
    EXPECT_EQ(c.table[0].locked, 1) << "the entry of a slot that stays is left alone";
  }
}

// The steering fallers: after its step a slot turns toward the ship, the
// left edges compared; level with the ship it keeps its heading. The step
// itself uses the speed the slot had, so a new enemy's first step is its
// spawn drift.
TEST_F(CrossingMove, Szak6AAndSzak6BTurnTowardTheShipAfterTheirStep) {
  struct Case {
    const FamilyDef* family;
    float playerX;
    float vxAfter;
  } cases[] = {
      {&Szak6AFamily, 400, 50},   {&Szak6AFamily, 200, -50}, {&Szak6AFamily, 304, 8},
      {&Szak6BFamily, 400, 55},   {&Szak6BFamily, 200, -55}, {&Szak6BFamily, 304, 8},
      {&Szak6AFamily, 303.9f, -50}, {&Szak6AFamily, 304.1f, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.family->name << ", ship at " << c.playerX);
    SetUp();
    PlayerX = c.playerX;
    FrameDelta = 0.5f;
    EnemyRecord& r = PlaceLive(*c.family, 0, 300, 100, 8, 100);
    Of(*c.family).move();
    EXPECT_EQ(r.x, 304);
    EXPECT_EQ(r.y, 150);
    EXPECT_EQ(r.vx, c.vxAfter);
    Of(*c.family).move();
    EXPECT_EQ(r.x, 304 + c.vxAfter / 2);
  }
  // A free slot does not steer.
  SetUp();
  Szak6A[2].vx = 3;
  Szak6A_Move();
  EXPECT_EQ(Szak6A[2].vx, 3);
}

// A C-family enemy runs its 45-degree line from its entry point until it
// passes the far side of the field, and is parked off the field then; the
// first one comes on the 100th SpawnTick.
TEST_F(CrossingMove, AWaveStreamEnemyCrossesOnItsDiagonalAndLeavesAtTheFarSide) {
  struct Case {
    const FamilyDef* family;
    void (*spawnTick)();
    float startX, exitX;
  } cases[] = {
      {&Szak21CFamily, Szak21C_SpawnTick, 90, 620},
      {&Szak22CFamily, Szak22C_SpawnTick, 620, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    SetUp();
    const Named& n = Of(*c.family);
    for (int call = 1; call <= 99; ++call) c.spawnTick();
    EXPECT_EQ(c.family->table[0].active, 0);
    c.spawnTick();
    EnemyRecord& r = c.family->table[0];
    ASSERT_EQ(r.active, 1);
    EXPECT_EQ(r.x, c.startX);
    EXPECT_EQ(r.y, 20);
    FrameDelta = 1.0f / 64;  // 3.125 pixels per axis per frame, exact in floats
    int frames = 0;
    float lastX = r.x, lastY = r.y;
    while (r.active == 1 && frames < 1000) {
      lastX = r.x;
      lastY = r.y;
      n.move();
      ++frames;
    }
    EXPECT_EQ(frames, 170) << "just over 530 pixels across at 3.125 a frame";
    EXPECT_EQ(lastY - 20, std::fabs(lastX - c.startX)) << "on the diagonal";
    EXPECT_EQ(r.x, -500);
    EXPECT_EQ(r.y, 2550);
  }
}

// Every entry point lies inside its family's field, even those beyond the
// field's picture (Szak6L at its left limit, Szak52L wholly left of the
// field, the risers on the bottom line): a new enemy lives through its
// first half second of frames, whatever the random draws gave it.
TEST_F(CrossingMove, NewEnemiesLiveThroughTheirFirstFrames) {
  struct Case {
    const FamilyDef* family;
    void (*spawn)();
  } cases[] = {
      {&Szak10Family, Szak10_Spawn},   {&Szak3Family, Szak3_Spawn},     {&Szak4Family, Szak4_Spawn},
      {&Szak1LFamily, Szak1L_Spawn},   {&Szak1RFamily, Szak1R_Spawn},   {&Szak6AFamily, Szak6A_Spawn},
      {&Szak6BFamily, Szak6B_Spawn},   {&Szak6CFamily, Szak6C_Spawn},   {&Szak9Family, Szak9_Spawn},
      {&Szak12Family, Szak12_Spawn},   {&Szak6LFamily, Szak6L_Spawn},   {&Szak6RFamily, Szak6R_Spawn},
      {&Szak13LFamily, Szak13L_Spawn}, {&Szak13RFamily, Szak13R_Spawn}, {&Szak52LFamily, Szak52L_Spawn},
      {&Szak52RFamily, Szak52R_Spawn}, {&Szak21AFamily, Szak21A_Spawn}, {&Szak21BFamily, Szak21B_Spawn},
      {&Szak21CFamily, [] { for (int k = 0; k < 5; ++k) Szak21C_Spawn(k); }},
      {&Szak22AFamily, Szak22A_Spawn}, {&Szak22BFamily, Szak22B_Spawn},
      {&Szak22CFamily, [] { for (int k = 0; k < 5; ++k) Szak22C_Spawn(k); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    for (unsigned seed : {1u, 77u, 4242u}) {
      SetUp();
      qzRandom::Seed(seed);
      FrameDelta = 1.0f / 60;
      c.spawn();
      for (int frame = 0; frame < 30; ++frame) Of(*c.family).move();
      for (int i = 0; i < c.family->capacity; ++i) EXPECT_EQ(c.family->table[i].active, 1) << "slot " << i;
    }
  }
}

// The risers are moved every frame of the first stage without ever being
// spawned: their parked slots stay free, and their lock entries stay
// unmarked.
TEST_F(CrossingMove, NeverSpawnedRisersStayParkedAndUnmarked) {
  FrameDelta = 1.0f / 60;
  for (int frame = 0; frame < 120; ++frame) {
    Szak3_Move();
    Szak4_Move();
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Szak3[i].active, 0);
    EXPECT_EQ(Szak3[i].y, 2550);
    EXPECT_EQ(Szak4[i].active, 0);
    EXPECT_EQ(Szak4[i].y, 2550);
    EXPECT_EQ(Szak3LockOnTargets[i].locked, 0);
    EXPECT_EQ(Szak4LockOnTargets[i].locked, 0);
  }
}

}  // namespace
}  // namespace crossingtest

// The ArmDrop kind over the first boss's two arm sets: the counters' wrap
// from 200 to 10, one release every 10 ticks with the last record never
// released, the arm still falling at its tick, the fall, the bottom bound,
// the bomb, the large ship box and the additive draw.
#include "boss_bullet_support.h"

namespace enemytest {
namespace {

struct NamedArm {
  const char* name;
  const ArmDropSet* row;
  void (*spawn)();
  void (*move)();
};

const NamedArm kArms[] = {
    {"Sc2Valarm11A", &Sc2Valarm11ASet, Sc2Valarm11A_Spawn, Sc2Valarm11A_Move},
    {"Sc2Valarm12A", &Sc2Valarm12ASet, Sc2Valarm12A_Spawn, Sc2Valarm12A_Move},
};

using ArmDrop = BossBulletTest;

// The counters run 1 to 199, then the call that brings them to 200 puts
// them at 10; the cycle from there is 190 calls long.
TEST_F(ArmDrop, CountersWrapFromTwoHundredToTen) {
  PlayerAlive = 0;
  struct Case {
    int calls, counter;
  } cases[] = {{1, 1}, {199, 199}, {200, 10}, {201, 11}, {261, 71}, {389, 199}, {390, 10}};
  for (const NamedArm& s : kArms) {
    int done = 0;
    for (const Case& c : cases) {
      for (; done < c.calls; ++done) s.spawn();
      for (int i = 0; i < ArmDropRecords; ++i)
        EXPECT_EQ(s.row->records[i].launchCounter, c.counter) << s.name << " after " << c.calls << " calls";
    }
  }
}

// With nothing falling (no time passes), record k leaves on call 10(k+1),
// one arm per call, record 19 never; after the wrap record 0 is still in
// flight and is skipped. Each arm starts at the boss's corner plus the
// set's launch point.
TEST_F(ArmDrop, OneArmEveryTenCallsAndTheLastRecordNever) {
  for (const NamedArm& s : kArms) {
    SCOPED_TRACE(s.name);
    std::vector<int> started = StartCalls(s.spawn, s.row->records, ArmDropRecords, 261);
    for (int k = 0; k < ArmDropRecords; ++k) EXPECT_EQ(started[k], k < 19 ? 10 * (k + 1) : -1) << "record " << k;
    for (int k = 0; k < 19; ++k) {
      EXPECT_EQ(s.row->records[k].x, Sc2BossState.x + s.row->launchX);
      EXPECT_EQ(s.row->records[k].y, Sc2BossState.y + s.row->launchY);
    }
  }
}

// A free record at its tick after the wrap is released again.
TEST_F(ArmDrop, AFreeRecordIsReleasedAgainAfterTheWrap) {
  for (int call = 0; call < 199; ++call) Sc2Valarm12A_Spawn();
  BulletRules_Free(Sc2Valarm12A[0]);
  Sc2BossState.x = 40;
  Sc2Valarm12A_Spawn();
  EXPECT_EQ(Sc2Valarm12A[0].active, 1);
  EXPECT_EQ(Sc2Valarm12A[0].x, 40 + 290);
}

// The fall at 150 px/s, no side limit, the bottom bound at 600 inclusive,
// the bomb, and the box -120..30 by -140..30 that leaves the arm falling.
TEST_F(ArmDrop, FallBoundsBombAndShipBox) {
  struct Case {
    float dx, dy;  // from the ship's corner after the move
    bool bomb;
    bool stays, dies;
  } cases[] = {
      {-120, -140, false, true, true}, {30, 30, false, true, true},   {-120.5f, 0, false, true, false},
      {0, 30.5f, false, true, false},  {0, 0, true, false, false},    {-400, 600 - 400, false, true, false},
      {0, 600.01f - 400, false, false, false},
  };
  for (const NamedArm& s : kArms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << s.name << " dx " << c.dx << " dy " << c.dy << " bomb " << c.bomb);
      PlayerAlive = 1;
      BombActive = c.bomb ? 1 : 0;
      ShotRecord& r = s.row->records[4];
      r = {0, 0, PlayerX + c.dx, PlayerY + c.dy - 15, 0, 0, 0, 1};
      FrameDelta = 0.1f;
      s.move();
      FrameDelta = 0;
      BombActive = 0;
      EXPECT_EQ(r.active, c.stays ? 1 : 0);
      if (c.stays) {
        EXPECT_FLOAT_EQ(r.y, PlayerY + c.dy);
      }
      if (c.stays) {
        EXPECT_EQ(r.vy, 150);
      }
      EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
      BulletRules_Free(r);
    }
  }
}

class ArmDropDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    Sc2BossSets_Park();
  }
};

TEST_F(ArmDropDraw, EachSetAddsItsWholeArmPicture) {
  struct Case {
    ShotRecord* records;
    void (*draw)();
    int picture;
  } cases[] = {
      {Sc2Valarm11A, Sc2Valarm11A_Draw, SpriteAssets::VALARM11},
      {Sc2Valarm12A, Sc2Valarm12A_Draw, SpriteAssets::VALARM12},
  };
  for (const Case& c : cases) {
    qzDraw::Clear();
    c.records[3].x = 300;
    c.records[3].y = 200;
    c.draw();
    int lit = 0;
    EXPECT_EQ(AddedCellMismatches(300, 200, c.picture, 0, 150, 180, &lit), 0);
    EXPECT_GT(lit, 0);
    BulletRules_Free(c.records[3]);
  }
}

}  // namespace
}  // namespace enemytest

// The homing missiles: the launch cycle, the curve, homing and the straight
// flight, retirement, and that only a stream's last missile destroys.
#include <cmath>
#include <algorithm>
#include <vector>

#include "enemies/families/families.h"
#include "player/homing_missiles.h"
#include "support/angles.h"
#include "weapons/missile_edges.h"
#include "weapons/weapons_fixture.h"

namespace {

// Each test here starts with the ship at (300, 400); the Szak6L start point expected below, (320,
// 410), is 20 right of and 10 below it.
class Missiles : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    PlayerX = 300;
    PlayerY = 400;
  }
};

// Resting each missile as soon as it starts keeps a flying missile from blocking the next cycle's
// start. The expected list then follows from cycles at frames 0, 140 and 280: missile j starts at
// frame cycle + j, so frame 141 gives 14101, and the third cycle fits all its missiles by frame
// 294.
TEST_F(Missiles, AStreamStartsMissilesOneToFourteenEvery140Frames) {
  Szak13L[1].active = 1;
  std::vector<int> started;  // frame * 100 + missile
  for (int frame = 1; frame <= 300; ++frame) {
    MissileSzak13L_Launch();
    for (int j = 0; j < MissilesPerStream; ++j) {
      HomingMissile& m = Szak13LMissiles[1][j];
      if (m.active == 0) continue;
      started.push_back(frame * 100 + j);
      m.active = 0;  // at rest again at once
    }
  }
  std::vector<int> expected;
  for (int cycle : {0, 140, 280})
    for (int j = 1; j <= MissileFinisher && cycle + j <= 300; ++j) expected.push_back((cycle + j) * 100 + j);
  EXPECT_EQ(started, expected);
  // Streams 0 and 2 have no enemy, so their counters must not advance.
  for (int t : {0, 2}) EXPECT_EQ(Szak13LMissileCounters[t], 0) << "an empty slot's cycle stands";
}

TEST_F(Missiles, OnlyTheHardestDifficultyLaunches) {
  for (int difficulty : {1, 3}) {
    // Game_ResetStages parks every missile between rounds, so the first round's result cannot
    // carry into the second.
    Game_ResetStages();
    Difficulty = difficulty;
    Szak6L[0].active = Szak6R[1].active = Szak13L[2].active = Szak13R[0].active = 1;
    Missiles_LaunchAtHardest();
    // Missile 1 is the first one a cycle starts, one frame in.
    const int started = Szak6LMissiles[0][1].active + Szak6RMissiles[1][1].active + Szak13LMissiles[2][1].active +
                        Szak13RMissiles[0][1].active;
    EXPECT_EQ(started, difficulty == 3 ? 4 : 0) << "difficulty " << difficulty;
  }
}

TEST_F(Missiles, AFlyingMissileIsNotRestartedAndAnEmptySlotPausesItsCycle) {
  Szak6R[0].active = 1;
  // One call starts missile 1 and moves the counter to 1.
  MissileSzak6R_Launch();
  // The marked x would jump back if the missile were started again.
  Szak6RMissiles[0][1].x = 250;
  Szak6R[0].active = 0;
  for (int i = 0; i < 50; ++i) MissileSzak6R_Launch();
  EXPECT_EQ(Szak6RMissileCounters[0], 1);
  Szak6R[0].active = 1;
  // A full 140 more calls bring the counter round to 1 and pass missile 1's start, while the
  // missile is still active.
  for (int i = 0; i < 140; ++i) MissileSzak6R_Launch();
  EXPECT_EQ(Szak6RMissileCounters[0], 1) << "the cycle went on where it stopped";
  EXPECT_FLOAT_EQ(Szak6RMissiles[0][1].x, 250) << "still in flight, not restarted";
}

// No reset between rounds: the Szak6L angle adds a further half circle on each start (-pi/60 + pi,
// then -pi/60 + 2pi), hence the looser tolerance.
TEST_F(Missiles, OnlyTheSzak6LSwarmTurnsItsMissilesHalfACircleAtEachStart) {
  for (int round = 1; round <= 2; ++round) {
    MissileSzak6L_FireOne(0, 5);
    MissileSzak6R_FireOne(0, 5);
    EXPECT_NEAR(Szak6LMissiles[0][5].angle, -kPi / 60 + static_cast<float>(round) * kPi, 1e-5);
    EXPECT_NEAR(Szak6RMissiles[0][5].angle, -kPi / 60, 1e-6);
    EXPECT_FLOAT_EQ(Szak6LMissiles[0][5].x, 320);
    EXPECT_FLOAT_EQ(Szak6LMissiles[0][5].y, 410);
    Szak6LMissiles[0][5].active = Szak6RMissiles[0][5].active = 0;
  }
}

// Each case pairs a swarm's table and operations with a ship position and the sign of its sideways
// swing: -1 goes left, +1 goes right.
TEST_F(Missiles, TheCurveTakesNinetyFramesAndCarriesAMissile349ToItsSideAnd301Up) {
  struct Case {
    HomingMissile (*missiles)[MissilesPerStream];
    void (*fire)(int, int);
    void (*update)();
    float playerX;
    float side;
  };
  const Case cases[] = {
      {Szak13LMissiles, MissileSzak13L_FireOne, MissileSzak13L_Update, 500, -1},
      {Szak13RMissiles, MissileSzak13R_FireOne, MissileSzak13R_Update, 200, 1},
  };
  // The frames whose clock (0.5 per frame) lies between two bands.
  const int still[] = {11, 21, 31, 41, 51, 61, 81};
  for (const Case& c : cases) {
    Game_ResetStages();
    PlayerX = c.playerX;
    c.fire(2, 7);
    HomingMissile& m = c.missiles[2][7];
    const float x0 = m.x, y0 = m.y;
    for (int frame = 1; frame <= 89; ++frame) {
      const float x = m.x, y = m.y;
      c.update();
      // A missile must move on every frame except the listed ones.
      const bool stands = std::find(std::begin(still), std::end(still), frame) != std::end(still);
      EXPECT_EQ(m.x == x && m.y == y, stands) << "frame " << frame;
    }
    c.update();  // frame 90: clock 45, the last band and the first straight step
    ASSERT_EQ(m.active, 1);
    EXPECT_FLOAT_EQ(m.clock, 45);
    // After the curve a straight step moves 10 along the heading's cosine and 16 along its sine,
    // so both totals add that step to the 349 and 301 of the curve.
    const float straight = std::cos(-kPi / 60) * 10;
    EXPECT_NEAR(m.x, x0 + c.side * 349 + straight, 1e-3);
    EXPECT_NEAR(m.y, y0 - 301 + std::sin(-kPi / 60) * 16, 1e-3);
  }
}

// Clock 50 is already past the curve's 45. A locked mark at (400, 100) gives the step 10 on both
// axes, then an aim at (420, 120), the corner plus 20. Unlocked, the missile keeps its angle and
// steps 10 and 16.
TEST_F(Missiles, AfterTheCurveAMissileHomesOnALockedMarkOrFliesStraight) {
  for (int locked : {0, 1}) {
    Game_ResetStages();
    Szak13RLockOnTargets[1] = {400, 100, locked, 0};
    HomingMissile& m = Szak13RMissiles[1][4];
    m = HomingMissile{300, 300, 1, 0, 0, 0.5f, 50};
    MissileSzak13R_Update();
    if (locked) {
      const float x = 300 + 10 * std::cos(0.5f), y = 300 + 10 * std::sin(0.5f);
      EXPECT_NEAR(m.x, x, 1e-4);
      EXPECT_NEAR(m.y, y, 1e-4);
      EXPECT_NEAR(m.angle, std::atan2(120 - y, 420 - x), 1e-5) << "aims for the next frame";
    } else {
      EXPECT_NEAR(m.x, 300 + 10 * std::cos(0.5f), 1e-4);
      EXPECT_NEAR(m.y, 300 + 16 * std::sin(0.5f), 1e-4);
      EXPECT_FLOAT_EQ(m.angle, 0.5f);
    }
  }
}

TEST_F(Missiles, MissilesLeaveTheFieldsEdgesAndRetireWhileABombRuns) {
  // Checks the 800x600 field's edges: x 180 to 620, 600 high.
  weapons::CheckMissileEdges(180, 620, 600);
  HomingMissile& m = Szak13LMissiles[0][3];
  // A missile at clock 7 is still on its curve, yet the running bomb parks it at (-500, 2550) with
  // its clock cleared.
  m = HomingMissile{300, 300, 1, 0, 0, 0, 7};
  BombActive = 1;
  MissileSzak13L_Update();
  EXPECT_EQ(m.active, 0);
  EXPECT_FLOAT_EQ(m.clock, 0);
  EXPECT_TRUE(m.x == -500 && m.y == 2550);
  BombActive = 0;
}

TEST_F(Missiles, OnlyTheLastMissileOfAStreamDestroysItsEnemy) {
  struct Case {
    int missile;
    float dx, dy;  // from the mark's corner, after the step
    bool reaches, destroys;
  };
  const Case cases[] = {
      {14, 0, 0, true, true},   {14, 40, 40, true, true}, {14, -0.5f, 20, false, false},
      {14, 20, 40.5f, false, false}, {3, 20, 20, true, false}, {13, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Score = 0;
    Szak6L[2].x = Szak6L[2].y = 200;
    // A mark at rest still has a place: the family left it there.
    Szak6LLockOnTargets[2] = {200, 150, 0, 0};
    HomingMissile& m = Szak6LMissiles[2][c.missile];
    // Heading 0 after the curve: 10 pixels right this frame.
    m = HomingMissile{190 + c.dx, 150 + c.dy, 1, 0, 0, 0, 100};
    MissileSzak6L_Update();
    EXPECT_EQ(m.active, c.reaches ? 0 : 1) << "missile " << c.missile << " at " << c.dx << "," << c.dy;
    EXPECT_EQ(Szak6L[2].dying, c.destroys ? 1 : 0) << "missile " << c.missile;
    EXPECT_EQ(Score, c.destroys ? 300 : 0) << "missile " << c.missile;
  }
}

}  // namespace

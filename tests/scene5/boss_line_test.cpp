// The aimed lines and darts of the third stage's boss: the launch points,
// the turns, the whole-line free on record 0, the darts' sideways slide
// with its timer, and the ship test of every boss's lines.
#include <cmath>

#include "scene5_test_support.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene5/sc5_lines.h"
#include "support/angles.h"

namespace scene5test {
namespace {

using BossLineTest = Sc5SetTest;

// The ship straight below every muzzle would aim each line at pi/2.
TEST_F(BossLineTest, LinesLeaveTheirMuzzlesOnTheAimTurnedByTheirSteps) {
  struct Case {
    const AimedLineSet* set;
    float x, y;
    int turnSteps;
    float slowest, fastest;
  } cases[] = {
      {&Sc5Vall3011ASet, 180 + 85, 100, +5, 170, 270},  {&Sc5Vall3011FSet, 180 + 85, 100, 0, 170, 270},
      {&Sc5Vall3011ISet, 180 + 85, 100, -3, 170, 270},  {&Sc5Vall3011LSet, 180 + 85, 100, -6, 170, 270},
      {&Sc5Vall3011MSet, 180 + 325, 100, -5, 170, 270}, {&Sc5Vall3011USet, 180 + 325, 100, +3, 170, 270},
      {&Sc5Vall3011XSet, 180 + 325, 100, +6, 170, 270}, {&Sc5Vall3011YSet, 180 + 105, 100, 0, 260, 340},
      {&Sc5Vall3011ZSet, 180 + 305, 100, 0, 260, 340},  {&Sc5Vall3011AASet, 180 + 75, 140, 0, 260, 340},
      {&Sc5Vall3011ABSet, 180 + 335, 140, 0, 260, 340}, {&Sc5Vall3011ACSet, 180 + 105, 100, 0, 260, 400},
      {&Sc5Vall3011ADSet, 180 + 305, 100, 0, 260, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set->records);
    PlayerX = c.x - 15;  // the aim point, 15 right of and below the ship's corner
    PlayerY = 500;
    AimedLine_Fire(*c.set);
    const int n = c.set->perLine;
    for (int i = 0; i < n; ++i) {
      const AimedShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.active, 1) << i;
      EXPECT_EQ(r.x, c.x) << i;
      EXPECT_EQ(r.y, c.y) << i;
      EXPECT_NEAR(r.heading, kPi / 2 + c.turnSteps * kPi / 6, 1e-5f) << i;
    }
    EXPECT_EQ(c.set->records[0].speed, c.slowest);
    EXPECT_EQ(c.set->records[n - 1].speed, c.fastest);
    AimedLine_ParkAll(*c.set);
  }
}

TEST_F(BossLineTest, TheLineIsFreedWholeWhereItStandsWhenRecordZeroLeaves) {
  struct Case {
    float x0, y0;
    bool freed;
  } cases[] = {{-30, 300, false}, {-30.1f, 300, true}, {800, 300, false}, {800.1f, 300, true},
               {400, -30, false}, {400, -30.1f, true}, {400, 600, false}, {400, 600.1f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0);
    AimedLine_ParkAll(Sc5Vall3011CSet);
    Sc5Vall3011C_Spawn();
    Sc5Vall3011C[0].x = c.x0;
    Sc5Vall3011C[0].y = c.y0;
    Sc5Vall3011C[3].x = 900;
    Sc5Vall3011C_Move();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sc5Vall3011C[i].active, c.freed ? 0 : 1) << i;
    EXPECT_EQ(Sc5Vall3011C[3].x, 900) << "a freed shot is not parked";
  }
  BombActive = 1;
  AimedLine_ParkAll(Sc5Vall3011CSet);
  Sc5Vall3011C_Spawn();
  Sc5Vall3011C_Move();
  EXPECT_EQ(Sc5Vall3011C[0].active, 1) << "the bomb does not free a line";
}

// FrameDelta 1/60: the slide timer gains 260/60 a move, and a record slides
// while the new value is at most 300.
TEST_F(BossLineTest, TheSlideEndsWhenItsTimerPassesThreeHundred) {
  FrameDelta = 1.0f / 60;
  struct Case {
    const AimedLineSet* set;
    float timerBefore;
    bool slides;
  } cases[] = {
      {&Sc5Vall3011ACSet, 0, true},   {&Sc5Vall3011ACSet, 295, true}, {&Sc5Vall3011ACSet, 296, false},
      {&Sc5Vall3011ACSet, 300, false}, {&Sc5Vall3011ADSet, 295, true}, {&Sc5Vall3011ADSet, 296, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set->records << " timer " << c.timerBefore);
    AimedLine_ParkAll(*c.set);
    AimedLine_Fire(*c.set);
    const AimedShotRecord r0 = c.set->records[5];
    c.set->drift->timers[5] = c.timerBefore;
    AimedLine_Move(*c.set);
    const AimedShotRecord& r = c.set->records[5];
    const float aimedX = r0.x + std::cos(r0.heading) * r0.speed * FrameDelta;
    const float aimedY = r0.y + std::sin(r0.heading) * r0.speed * FrameDelta;
    const float side = static_cast<float>(c.set->drift->side);
    EXPECT_NEAR(r.x - aimedX, c.slides ? side * r0.speed * FrameDelta / 2 : 0, 1e-3f);
    EXPECT_NEAR(r.y - aimedY, c.slides ? r0.speed * FrameDelta / 10 : 0, 1e-3f);
    EXPECT_LE(c.set->drift->timers[5], 300);
    AimedLine_ParkAll(*c.set);
  }
}

TEST_F(BossLineTest, DartsStayOnOneStraightRowThroughTheLaunchPoint) {
  FrameDelta = 1.0f / 60;
  PlayerX = 250;
  PlayerY = 480;
  for (const AimedLineSet* set : {&Sc5Vall3011ACSet, &Sc5Vall3011ADSet}) {
    AimedLine_Fire(*set);
    const float x0 = set->records[0].x0, y0 = set->records[0].y0;
    for (int f = 0; f < 40; ++f) AimedLine_Move(*set);  // inside the slide
    const float ux = set->records[7].x - x0, uy = set->records[7].y - y0;
    for (int i = 0; i < 7; ++i) {
      const float vx = set->records[i].x - x0, vy = set->records[i].y - y0;
      EXPECT_NEAR((ux * vy - uy * vx) / std::hypot(ux, uy), 0, 0.05f) << i;
      EXPECT_LT(std::hypot(vx, vy), std::hypot(ux, uy)) << "record 0 innermost";
    }
    AimedLine_ParkAll(*set);
  }
}

// The ship is tested only against the shots that fly: a freed shot never
// hits. In play the two rules cannot differ, since no freed shot lies where
// the ship can be: a line is freed whole where it stands once its slowest
// shot leaves the bounds, with its faster shots further out, and a parked
// shot waits off the field. The freed rows pin the rule this build keeps.
TEST_F(BossLineTest, TheShipIsHitAtTheBoxEdgesAndNeverByAFreedShot) {
  struct Case {
    const char* name;
    const AimedLineSet* set;
    float dx, dy;
    bool flying, hits;
  } cases[] = {
      {"Sc5Vall3011C", &Sc5Vall3011CSet, 0, 10, true, true},
      {"Sc5Vall3011C", &Sc5Vall3011CSet, 30, 30, true, true},
      {"Sc5Vall3011C", &Sc5Vall3011CSet, -0.5f, 20, true, false},
      {"Sc5Vall3011C", &Sc5Vall3011CSet, 15, 9.5f, true, false},
      {"Sc5Vall3011C", &Sc5Vall3011CSet, 15, 20, false, false},
      {"Sc5Vall3011AC", &Sc5Vall3011ACSet, 15, 20, true, true},
      {"Sc5Vall3011AC", &Sc5Vall3011ACSet, 15, 20, false, false},
      {"Sc2Vall301A", &Sc2Vall301ASet, 15, 20, true, true},
      {"Sc2Vall301A", &Sc2Vall301ASet, 15, 20, false, false},
      {"Sc2Val201A", &Sc2Val201ASet, 10, 20, true, true},
      {"Sc2Val201A", &Sc2Val201ASet, 9.5f, 25, true, false},
      {"Sc2Val201A", &Sc2Val201ASet, 20, 25, false, false},
      {"Sc3Vall301A", &Sc3Vall301ASet, 15, 20, true, true},
      {"Sc3Vall301A", &Sc3Vall301ASet, 15, 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at " << c.dx << ", " << c.dy << " flying " << c.flying);
    AimedLine_ParkAll(*c.set);
    AimedLine_Fire(*c.set);
    AimedShotRecord& r = c.set->records[2];
    r.x = PlayerX + c.dx;
    r.y = PlayerY + c.dy;
    r.active = c.flying ? 1 : 0;
    PlayerAlive = 1;
    AimedLine_Move(*c.set);
    EXPECT_EQ(PlayerAlive == 0, c.hits);
    AimedLine_ParkAll(*c.set);
  }
}

TEST_F(BossLineTest, OnlyALaunchClearsTheSlideTimer) {
  Sc5Vall3011ACSlideTimers[6] = 300;
  AimedLine_ParkAll(Sc5Vall3011ACSet);
  EXPECT_EQ(Sc5Vall3011ACSlideTimers[6], 300) << "the reset leaves it";
  Sc5Vall3011AC_Spawn();
  EXPECT_EQ(Sc5Vall3011ACSlideTimers[6], 0);
}

}  // namespace
}  // namespace scene5test

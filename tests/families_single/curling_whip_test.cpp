// The CurlingWhip kind over its six sets: the launch of every free group
// from its owner slot, the flight against or along the heading with its
// turn and late drift, the whole group freed where it stands once segment 0
// is out, the ship box, no bomb clear, and the turned draw.
#include <cmath>

#include "enemies/bullets/family_bullets.h"
#include "engine/qz_rotate.h"
#include "single_test_support.h"
#include "support/angles.h"

namespace singletest {
namespace {

class CurlingWhip : public WorldTest {};

struct WhipCase {
  const CurlingWhipSet* set;
  EnemyRecord* owner;
  int groups;
  float ox, oy;
  int sense;
  float speeds[7];
  float turnStep, limit;
};
const WhipCase kWhips[] = {
    {&Szak10Vall3015Set, Szak10, 3, 20, 20, -1, {223, 231, 238, 244, 248, 251, 253}, kPi / 160, 17},
    {&Szak10Vall3016Set, Szak10, 3, 20, 20, 1, {223, 231, 238, 244, 248, 251, 253}, kPi / 160, 17},
    {&Szak50LVall3017Set, Szak50L, 1, 85, 10, -1, {163, 171, 178, 184, 188, 191, 193}, kPi / 140, 35},
    {&Szak50LVall3018Set, Szak50L, 1, 85, 10, 1, {163, 171, 178, 184, 188, 191, 193}, kPi / 140, 35},
    {&Szak50RVall3017Set, Szak50R, 1, 85, 10, -1, {263, 271, 278, 284, 288, 291, 293}, kPi / 140, 35},
    {&Szak50RVall3018Set, Szak50R, 1, 85, 10, 1, {263, 271, 278, 284, 288, 291, 293}, kPi / 140, 35},
};

// Launch and the first two moves worked out by hand: the flight by the
// heading before the turn, the turn by a fixed step, and the drift that
// starts only on the second move.
TEST_F(CurlingWhip, GroupsLeaveTheMuzzleAndCurlWithTheirLateDrift) {
  for (const WhipCase& c : kWhips) {
    SCOPED_TRACE(::testing::Message() << "sense " << c.sense << ", groups " << c.groups);
    ResetWorld();
    for (int g = 0; g < c.groups; ++g) {
      c.owner[g].x = 200.5f + 40 * g;
      c.owner[g].y = 100 + 10 * g;
    }
    const float h0 = c.sense * kPi / 5;
    CurlingWhip_Fire(*c.set);
    for (int g = 0; g < c.groups; ++g)
      for (int j = 0; j < 7; ++j) {
        const WhipSegment& s = c.set->segments[g * 7 + j];
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.x, c.owner[g].x + c.ox);
        EXPECT_EQ(s.y, c.owner[g].y + c.oy);
        EXPECT_EQ(s.speed, c.speeds[j]);
        EXPECT_FLOAT_EQ(s.heading, h0);
      }
    const float dt = 0.02f;
    FrameDelta = dt;
    const WhipSegment before = c.set->segments[c.set->groups * 7 - 1];
    CurlingWhip_Move(*c.set);
    const WhipSegment& s = c.set->segments[c.set->groups * 7 - 1];  // last group's segment 6
    float x1 = before.x + c.sense * std::cos(h0) * before.speed * dt;
    float y1 = before.y + c.sense * std::sin(h0) * before.speed * dt;
    EXPECT_NEAR(s.x, x1, 1e-3f);
    EXPECT_NEAR(s.y, y1, 1e-3f);
    EXPECT_GT(s.y, before.y) << "every whip starts downward";
    EXPECT_EQ(c.sense < 0 ? s.x < before.x : s.x > before.x, true);
    EXPECT_NEAR(s.heading, h0 + c.sense * c.turnStep, 1e-6f);
    EXPECT_FLOAT_EQ(s.turnTimer, 20 * dt);
    EXPECT_EQ(s.driftX, 16 - 7 * 6);

    CurlingWhip_Move(*c.set);
    float h1 = h0 + c.sense * c.turnStep;
    float x2 = x1 + c.sense * std::cos(h1) * before.speed * dt + c.sense * (16 - 42) * dt;
    float y2 = y1 + c.sense * std::sin(h1) * before.speed * dt - (16 - 42) * dt;
    EXPECT_NEAR(s.x, x2, 1e-3f);
    EXPECT_NEAR(s.y, y2, 1e-3f);
  }
}

// The turn lasts while the timer lies within 0..L; once it reaches L the
// timer is held at L + 1, and the heading turns no more.
TEST_F(CurlingWhip, TheTurnHappensOncePerFlight) {
  for (const WhipCase& c : kWhips) {
    ResetWorld();
    for (int g = 0; g < c.groups; ++g) c.owner[g].x = 300, c.owner[g].y = 100;
    CurlingWhip_Fire(*c.set);
    FrameDelta = 0.05f;  // one timer unit per move
    int turns = 0;
    float heading = c.set->segments[0].heading;
    for (int move = 0; move < 60; ++move) {
      CurlingWhip_Move(*c.set);
      // A freed group gets its start heading back: that is no turn.
      if (c.set->segments[0].active == 0) break;
      turns += c.set->segments[0].heading != heading;
      heading = c.set->segments[0].heading;
    }
    EXPECT_EQ(turns, static_cast<int>(c.limit)) << "timer 1 to L turn";
    if (c.set->segments[0].active == 1) {
      EXPECT_EQ(c.set->segments[0].turnTimer, c.limit + 1);
    }
  }
}

// A group launched from a parked owner slot starts at (-480, 2570): its
// segment 0 is out, so the first move frees all seven where they stand, with
// their launch values back; the next launch throws them again.
TEST_F(CurlingWhip, AGroupIsFreedWholeWhenItsSegmentZeroIsOut) {
  Szak10[1].x = 300;
  Szak10[1].y = 100;
  Szak10Vall3015_Fire();
  EXPECT_EQ(Szak10Vall3015[0].x, -480);
  EXPECT_EQ(Szak10Vall3015[0].y, 2570);
  FrameDelta = 0.01f;
  Szak10Vall3015_Move();
  for (int j = 0; j < 7; ++j) {
    const WhipSegment& s = Szak10Vall3015[j];
    EXPECT_EQ(s.active, 0);
    EXPECT_NE(s.y, 2570) << "moved once, then left where it stands";
    EXPECT_FLOAT_EQ(s.heading, -kPi / 5);
    EXPECT_EQ(s.turnTimer, 0);
    EXPECT_EQ(s.driftX, 0);
    EXPECT_EQ(s.driftY, 0);
    EXPECT_EQ(Szak10Vall3015[7 + j].active, 1) << "the group of the live slot flies on";
  }
  Szak10Vall3015_Fire();
  EXPECT_EQ(Szak10Vall3015[3].active, 1);
  EXPECT_EQ(Szak10Vall3015[3].y, 2570);

  // Segment 0's bounds: the screen, strict comparisons, only segment 0 counts.
  struct Case {
    float x, y;
    bool out;
  } cases[] = {{-30, 300, false}, {-30.5f, 300, true}, {static_cast<float>(ScreenLayout.rightOffscreen), 300, false},
               {ScreenLayout.rightOffscreen + 0.5f, 300, true}, {300, -30, false}, {300, -30.5f, true},
               {300, static_cast<float>(BottomY(600)), false}, {300, BottomY(600) + 0.5f, true}};
  FrameDelta = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    ResetWorld();
    Szak50RVall3018_Fire();
    Szak50RVall3018[0].x = c.x;
    Szak50RVall3018[0].y = c.y;
    Szak50RVall3018[6].x = -900;  // a later segment far out frees nothing
    Szak50RVall3018_Move();
    for (int j = 0; j < 7; ++j) EXPECT_EQ(Szak50RVall3018[j].active, c.out ? 0 : 1);
  }
}

// The ship box dx 0..30, dy 10..30, limits inside; freed segments are
// tested too; the bomb clears no whip; a hit whip flies on.
TEST_F(CurlingWhip, TheShipBoxAndNoBombClear) {
  struct Case {
    float dx, dy;
    bool dies;
  } cases[] = {{0, 10, true},  {30, 10, true},     {0, 30, true},   {30, 30, true},
               {-0.5f, 20, false}, {30.5f, 20, false}, {15, 9.5f, false}, {15, 30.5f, false}};
  FrameDelta = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    ResetWorld();
    Szak50L[0].x = 200;
    Szak50L[0].y = 200;
    Szak50LVall3017_Fire();
    BombActive = 1;
    PlayerX = Szak50LVall3017[4].x - c.dx;
    PlayerY = Szak50LVall3017[4].y - c.dy;
    Szak50LVall3017_Move();
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(Szak50LVall3017[4].active, 1);
  }
  // A freed segment left in the box still kills.
  ResetWorld();
  Szak50LVall3017[3] = WhipSegment{300, 300, 0, 0, 0, 0, 0, 0};
  PlayerX = 290;
  PlayerY = 280;
  Szak50LVall3017_Move();
  EXPECT_EQ(PlayerAlive, 0);
}

TEST_F(CurlingWhip, TheResetParksEverySegment) {
  for (const WhipSetRef& w : kWhipSets) {
    for (int i = 0; i < w.set->groups * 7; ++i) w.set->segments[i] = WhipSegment{1, 2, 3, 4, 5, 6, 7, 1};
    CurlingWhip_Park(*w.set);
    for (int i = 0; i < w.set->groups * 7; ++i) {
      const WhipSegment& s = w.set->segments[i];
      EXPECT_EQ(s.active, 0);
      EXPECT_EQ(s.x, -500);
      EXPECT_EQ(s.y, 2550);
      EXPECT_EQ(s.driftX + s.driftY + s.speed + s.turnTimer, 0);
      EXPECT_FLOAT_EQ(s.heading, -3 * kPi / 180);
    }
  }
}

// The per-stage reset of the family bullets reaches every whip and every
// block.
TEST_F(CurlingWhip, TheStageResetParksEveryWhipAndBlock) {
  for (const WhipSetRef& w : kWhipSets)
    for (int i = 0; i < w.set->groups * WhipLength; ++i) w.set->segments[i] = WhipSegment{1, 2, 3, 4, 5, 6, 7, 1};
  for (const DropSetRef& d : kDropSets)
    for (int i = 0; i < d.set->block->count; ++i) d.set->records[i] = ShotRecord{55, 9, 1, 2, 3, 4, 0, 1};
  FamilyBullets_ParkAll();
  for (const WhipSetRef& w : kWhipSets)
    for (int i = 0; i < w.set->groups * WhipLength; ++i) {
      SCOPED_TRACE(w.name);
      EXPECT_EQ(w.set->segments[i].active, 0);
      EXPECT_EQ(w.set->segments[i].y, BulletParkY);
    }
  for (const DropSetRef& d : kDropSets)
    for (int i = 0; i < d.set->block->count; ++i) {
      SCOPED_TRACE(d.name);
      EXPECT_EQ(d.set->records[i].active, 0);
      EXPECT_EQ(d.set->records[i].y, BulletParkY);
      EXPECT_EQ(d.set->records[i].launchCounter, 0);
      EXPECT_LE(d.set->records[i].animFrame, 9);
    }
}

class CurlingWhipDraw : public WorldDrawTest {};

// At heading 0 both senses draw the picture unturned (0 and 360 degrees):
// the body picture for segments 0 to 5 and the head for segment 6; free
// segments are not drawn. A quarter turn shows the picture turned.
TEST_F(CurlingWhipDraw, SegmentsAreDrawnTurnedToTheirHeading) {
  struct Case {
    const CurlingWhipSet* set;
    WhipSegment* segments;
    int body, head;
  } cases[] = {
      {&Szak50LVall3017Set, Szak50LVall3017, SpriteAssets::VAL3017A, SpriteAssets::VALL3017},
      {&Szak50RVall3018Set, Szak50RVall3018, SpriteAssets::VAL3018A, SpriteAssets::VALL3018},
      {&Szak10Vall3015Set, Szak10Vall3015, SpriteAssets::VALL3015, SpriteAssets::VALL3015},
  };
  for (const Case& c : cases) {
    ResetWorld();
    c.segments[2] = WhipSegment{250.7f, 100.9f, 0, 0, 0, 0, 0, 1};
    c.segments[6] = WhipSegment{350, 100, 0, 0, 0, 0, 0, 1};
    c.segments[4] = WhipSegment{450, 100, 0, 0, 0, 0, 0, 0};
    qzDraw::Clear();
    CurlingWhip_Draw(*c.set);
    Match body = CompareWithPicture(c.body, 0, 0, 30, 30, 250, 100);
    Match head = CompareWithPicture(c.head, 0, 0, 30, 30, 350, 100);
    Match free = CompareWithPicture(c.body, 0, 0, 30, 30, 450, 100);
    EXPECT_GT(body.lit, 0);
    EXPECT_EQ(body.same, body.lit);
    EXPECT_EQ(head.same, head.lit);
    EXPECT_EQ(free.same, 0);
  }
  // A heading of pi/2 (straight down) is drawn a quarter turn round: -90
  // degrees against the heading, 270 along it; both the same picture turn.
  qzDraw::Clear();
  ResetWorld();
  Szak50LVall3017[0] = WhipSegment{250, 100, 0, 0, kPi / 2, 0, 0, 1};
  Szak50LVall3017_Draw();
  Match turned = CompareWithPicture(SpriteAssets::VAL3017A, 0, 0, 30, 30, 250, 100);
  qzDraw::Clear();
  qzDraw::BlitRotate(250, 100, 280, 130, 270, SpriteAssets::VAL3017A, 0, 0, 30, 30);
  Match reference = CompareWithPicture(SpriteAssets::VAL3017A, 0, 0, 30, 30, 250, 100);
  EXPECT_EQ(turned.same, reference.same);
}

}  // namespace
}  // namespace singletest

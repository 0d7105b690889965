// The lock-on lasers at the enemy families: the sight test, the setters,
// the launch range, the push of the three-laser groups, steering,
// retirement and contact.
#include <cmath>
#include <numbers>

#include "enemies/families/families.h"
#include "player/lock_lasers_family.h"
#include "weapons/weapons_fixture.h"

namespace {

// One enemy family, whose records, marks and lasers share slot numbers. The box is offsets from an
// enemy's x and y. xBound is where launches stop and flying lasers retire, launchY is added to the
// ship's y at launch, and contactYMin is the smallest vertical offset that counts as contact.
struct GroupRef {
  const char* name;
  EnemyRecord* records;
  LockOnTarget* marks;
  LockOnShot* lasers;  // null: marks only
  int slots;
  void (*lock)(int);
  void (*fire)();
  void (*move)();
  int left, top, right, bottom;  // sight box
  int xBound, launchY, contactYMin;
};

// Pastes the family name into its tables and its three calls; #name labels failure messages.
#define GROUP(name, slots, l, t, r, b, bound, launchY, yMin)                                                     \
  GroupRef{#name, name, name##LockOnTargets, name##LockOnShots, slots, LockOn##name##_Lock, LockOn##name##_Fire, \
           LockOn##name##_Move, l, t, r, b, bound, launchY, yMin}
// A family with marks but no lasers: three slots and no fire or move, so tests that launch or move
// skip it.
#define MARKS(name, l, t, r, b) \
  GroupRef{#name, name, name##LockOnTargets, nullptr, 3, LockOn##name##_Lock, nullptr, nullptr, l, t, r, b, 0, 0, 0}

// The last three laser groups differ from Szak40A only in xBound, launchY and contactYMin, which
// the launch, retire and contact tests read from here.
const GroupRef kGroups[] = {
    GROUP(Szak3, 3, 20, 40, 60, 60, 540, 10, 20),   GROUP(Szak4, 3, 40, 60, 60, 60, 540, 10, 20),
    GROUP(Szak21A, 3, 30, 30, 60, 60, 540, 10, 20), GROUP(Szak22A, 3, 30, 30, 60, 60, 540, 10, 20),
    GROUP(Szak40A, 5, 40, 40, 80, 80, 540, 10, 20), GROUP(Szak41A, 5, 40, 40, 80, 80, 541, 9, 21),
    GROUP(Szak40B, 5, 40, 40, 80, 80, 542, 9, 22),  GROUP(Szak41B, 5, 40, 40, 80, 80, 543, 8, 23),
    MARKS(Szak6L, 20, 20, 60, 60),                  MARKS(Szak6R, 20, 20, 60, 60),
    MARKS(Szak13L, 20, 0, 60, 60),                  MARKS(Szak13R, 20, 0, 60, 60),
};

#undef GROUP
#undef MARKS

class FamilyLasers : public WeaponsTest {
 protected:
  // With the ship at (300.5, 400.5), lasers launch at x 320.5, the ship's x + 20.
  void SetUp() override {
    WeaponsTest::SetUp();
    PlayerX = 300.5f;
    PlayerY = 400.5f;
  }
  // Sums locked over every slot of every group, so a lock in any other group also shows.
  static int LockedCount() {
    int n = 0;
    for (const GroupRef& g : kGroups)
      for (int i = 0; i < g.slots; ++i) n += g.marks[i].locked;
    return n;
  }
};

// The box runs from x + left to x + right and from y + top to y + bottom, and a slot locks when it
// touches the area. With Szak3's right of 60, an enemy at x 140 puts that edge on 200 and locks,
// while one at 139 does not. Only slot 1 moves, with the other coordinate inside the area.
TEST_F(FamilyLasers, TheSightMarksSlotsWhoseBoxTouchesTheArea) {
  // Ship type 2: the area runs from (200, 150) to (500, 390), edges included.
  ShipType = 2;
  LockSightX = 200;
  LockSightY = 150;
  for (const GroupRef& g : kGroups) {
    // The enemy corner that puts each box edge exactly on the area's edge,
    // and one pixel beyond it.
    const struct {
      const char* what;
      float x, y;
      bool locks;
    } cases[] = {
        {"right edge on the area's left", static_cast<float>(200 - g.right), 250, true},
        {"right edge left of it", static_cast<float>(199 - g.right), 250, false},
        {"left edge on the area's right", static_cast<float>(500 - g.left), 250, true},
        {"left edge right of it", static_cast<float>(501 - g.left), 250, false},
        {"bottom on the area's top", 300, static_cast<float>(150 - g.bottom), true},
        {"bottom above it", 300, static_cast<float>(149 - g.bottom), false},
        {"top on the area's bottom", 300, static_cast<float>(390 - g.top), true},
        {"top below it", 300, static_cast<float>(391 - g.top), false},
    };
    for (const auto& c : cases) {
      Game_ResetStages();
      // Set again after each reset, since the reset's corner sees nothing on the field.
      LockSightX = 200;
      LockSightY = 150;
      g.records[1].x = c.x;
      g.records[1].y = c.y;
      LockOn_FamilySight();
      EXPECT_EQ(g.marks[1].locked, c.locks ? 1 : 0) << g.name << ": " << c.what;
      EXPECT_EQ(LockedCount(), c.locks ? 1 : 0) << g.name << ": only that slot";
    }
  }
}

// With the corner at (0, -100), the area covers an enemy at x 200, so only y and noHit decide. An
// enemy at y -30 locks and one at -30.5 does not, and an enemy of Szak21B locks none of the tables
// counted here.
TEST_F(FamilyLasers, TheSightSkipsUntouchableAndHighEnemiesAndTheBFamilies) {
  ShipType = 1;  // 640 x 500 from the corner
  struct Case {
    const char* what;
    EnemyRecord* record;
    float y;
    int noHit;
    bool locks;
  };
  const Case cases[] = {
      {"in the area", &Szak3[0], 100, 0, true},     {"noHit", &Szak3[0], 100, 1, false},
      {"at y -30", &Szak40A[0], -30, 0, true},      {"above y -30", &Szak40A[0], -30.5f, 0, false},
      {"Szak21B shares marks", &Szak21B[0], 100, 0, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    LockSightX = 0;
    LockSightY = -100;
    c.record->x = 200;
    c.record->y = c.y;
    c.record->noHit = c.noHit;
    LockOn_FamilySight();
    EXPECT_EQ(LockedCount(), c.locks ? 1 : 0) << c.what;
  }
  // Without the corner set after the reset, the same enemy stays unlocked.
  Game_ResetStages();
  Szak3[0].x = 200;
  Szak3[0].y = 100;
  LockOn_FamilySight();
  EXPECT_EQ(LockedCount(), 0) << "the reset's corner sees nothing on the field";
  ShipType = 3;
  LockSightX = 0;
  LockSightY = -100;
  LockOn_FamilySight();
  EXPECT_EQ(LockedCount(), 0) << "other ship types have no sight";
}

// Unlike the boss setters, these only set locked, and the mark keeps the (123, 45) put in before
// the call.
TEST_F(FamilyLasers, SettersOnlyLock) {
  for (const GroupRef& g : kGroups) {
    g.marks[2] = {123, 45, 0, 0};
    g.lock(2);
    EXPECT_EQ(g.marks[2].locked, 1) << g.name;
    EXPECT_EQ(g.marks[2].x, 123) << g.name;
    EXPECT_EQ(g.marks[2].y, 45) << g.name;
  }
}

// A locked mark launches for x from 1 to xBound - 1 and y from 1 to 479. Only slot 1 is set, so
// slot 0, unlocked after the reset, must stay down.
TEST_F(FamilyLasers, ALaserLeavesOnlyAtALockedMarkInRange) {
  for (const GroupRef& g : kGroups) {
    if (!g.lasers) continue;
    const struct {
      int x, y, locked;
      bool launches;
    } cases[] = {
        {g.xBound - 1, 200, 1, true}, {g.xBound, 200, 1, false}, {1, 200, 1, true},  {0, 200, 1, false},
        {300, 479, 1, true},          {300, 480, 1, false},      {300, 1, 1, true},  {300, 0, 1, false},
        {300, 200, 0, false},
    };
    for (const auto& c : cases) {
      Game_ResetStages();
      g.marks[1] = {c.x, c.y, c.locked, 0};
      g.fire();
      EXPECT_EQ(g.lasers[1].active, c.launches ? 1 : 0) << g.name << " mark at " << c.x << "," << c.y;
      EXPECT_EQ(g.lasers[0].active, 0) << g.name;
    }
  }
}

// Three-slot groups fly at 600, 700 or 0 px/s for ship types 1, 2 and 3, and still launch at 0.
// They keep the offset to the mark plus 20: for a mark at (200, 100) that is 220 - 320.5 = -100.5.
// Five-slot groups fly at 750 for any ship type and keep no x offset.
TEST_F(FamilyLasers, LaunchPlacesTheLaserAtTheNoseWithItsGroupsSpeed) {
  struct Case {
    int shipType;
    float threeLaserSpeed;
  };
  for (const Case c : {Case{1, 600}, Case{2, 700}, Case{3, 0}}) {
    for (const GroupRef& g : kGroups) {
      if (!g.lasers) continue;
      Game_ResetStages();
      ShipType = c.shipType;
      g.marks[0] = {200, 100, 1, 0};
      g.fire();
      const LockOnShot& l = g.lasers[0];
      ASSERT_EQ(l.active, 1) << g.name;
      EXPECT_FLOAT_EQ(l.x, 320.5f) << g.name;
      EXPECT_FLOAT_EQ(l.y, 400.5f + static_cast<float>(g.launchY)) << g.name;
      if (g.slots == 3) {
        EXPECT_FLOAT_EQ(l.speed, c.threeLaserSpeed) << g.name << " ship type " << c.shipType;
        EXPECT_FLOAT_EQ(l.launchDx, 220 - 320.5f) << g.name;
        EXPECT_FLOAT_EQ(l.launchDy, 120 - l.y) << g.name;
      } else {
        EXPECT_FLOAT_EQ(l.speed, 750) << g.name;
        EXPECT_FLOAT_EQ(l.launchDx, 0) << g.name << " keeps no launch offset";
      }
      const int before = l.active;
      // Moving the mark and firing again must leave an active laser where it is.
      g.marks[0].x = 250;
      g.fire();
      EXPECT_EQ(before, 1);
      EXPECT_FLOAT_EQ(l.x, 320.5f) << g.name << ": a flying laser is not launched again";
    }
  }
}

// Where a laser at (x, y) is after it aims at the mark's point and flies
// one frame at `speed`.
void Steered(float& x, float& y, float speed, const LockOnTarget& m) {
  // The aim point is the mark plus 20 on each axis; one step is speed / 60 pixels, 10 at 600 px/s.
  const float heading = std::atan2(static_cast<float>(m.y + 20) - y, static_cast<float>(m.x + 20) - x);
  y += std::sin(heading) * speed / 60;
  x += std::cos(heading) * speed / 60;
}

// The first move after launch pushes laser i (i + 1) times before it steers. Szak3's third laser,
// pushed right, ends up 15 right of and 3 below its launch point before steering. After that move
// the timer reads 300, and the next move only steers.
TEST_F(FamilyLasers, ThreeLasersLaunchedTogetherArePushedOnceTwiceAndThreeTimesInTheirFirstFrame) {
  struct Case {
    LockOnTarget* marks;
    LockOnShot* lasers;
    void (*fire)();
    void (*move)();
    int sides[3];  // -1 left, +1 right
  };
  const Case cases[] = {
      {Szak3LockOnTargets, Szak3LockOnShots, LockOnSzak3_Fire, LockOnSzak3_Move, {-1, -1, 1}},
      {Szak4LockOnTargets, Szak4LockOnShots, LockOnSzak4_Fire, LockOnSzak4_Move, {1, 1, -1}},
      {Szak21ALockOnTargets, Szak21ALockOnShots, LockOnSzak21A_Fire, LockOnSzak21A_Move, {-1, -1, -1}},
      {Szak22ALockOnTargets, Szak22ALockOnShots, LockOnSzak22A_Fire, LockOnSzak22A_Move, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    // Marks at x 100, 250 and 400 give each laser its own aim point.
    for (int i = 0; i < 3; ++i) c.marks[i] = {100 + 150 * i, 100, 1, 0};
    c.fire();
    float x[3], y[3];
    for (int i = 0; i < 3; ++i) {
      x[i] = c.lasers[i].x;
      y[i] = c.lasers[i].y;
    }
    c.move();
    // 600 px/s: 5 px sideways and 1 px down per push.
    for (int i = 0; i < 3; ++i) {
      float px = x[i] + static_cast<float>(c.sides[i] * 5 * (i + 1)), py = y[i] + static_cast<float>(i + 1);
      Steered(px, py, 600, c.marks[i]);
      EXPECT_NEAR(c.lasers[i].x, px, 1e-3) << "laser " << i;
      EXPECT_NEAR(c.lasers[i].y, py, 1e-3) << "laser " << i;
      EXPECT_FLOAT_EQ(c.lasers[i].timer, 300) << "the push is over";
    }
    // The next frame only steers.
    for (int i = 0; i < 3; ++i) {
      x[i] = c.lasers[i].x;
      y[i] = c.lasers[i].y;
      Steered(x[i], y[i], 600, c.marks[i]);
    }
    c.move();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.lasers[i].x, x[i], 1e-3) << "laser " << i;
  }
}

// After one move, the mark jumps to x 540, out of Szak40A's range. The laser keeps its heading and
// flies 750 / 60 = 12.5 pixels along it.
TEST_F(FamilyLasers, ALaserWhoseMarkLeavesTheRangeFliesStraightOn) {
  Szak40ALockOnTargets[0] = {300, 100, 1, 0};
  LockOnSzak40A_Fire();
  LockOnSzak40A_Move();
  LockOnShot& l = Szak40ALockOnShots[0];
  const float heading = l.angle;
  Szak40ALockOnTargets[0].x = 540;
  const float x = l.x, y = l.y;
  LockOnSzak40A_Move();
  EXPECT_FLOAT_EQ(l.angle, heading);
  EXPECT_NEAR(l.x, x + std::cos(heading) * 750 / 60, 1e-3);
  EXPECT_NEAR(l.y, y + std::sin(heading) * 750 / 60, 1e-3);
}

// A standing laser flies on for x from 80 to xBound and y from -20 to 480, edges included. It
// retires past any edge, or whenever a bomb runs, and is then parked at (-500, 2550).
TEST_F(FamilyLasers, LasersRetireAtTheirAreasEdgesAndWhileABombRuns) {
  for (const GroupRef& g : kGroups) {
    if (!g.lasers) continue;
    const struct {
      float x, y;
      int bomb;
      bool flies;
    } cases[] = {
        {80, 200, 0, true},   {79.9f, 200, 0, false}, {static_cast<float>(g.xBound), 200, 0, true},
        {g.xBound + 0.1f, 200, 0, false}, {300, -20, 0, true}, {300, -20.1f, 0, false},
        {300, 480, 0, true},  {300, 480.1f, 0, false}, {300, 200, 1, false},
    };
    for (const auto& c : cases) {
      Game_ResetStages();
      LockOnShot& l = g.lasers[1];
      l = LockOnShot{c.x, c.y, 1, 0, 0, 0, 0, 0, 0, 300};  // speed 0: stands
      BombActive = c.bomb;
      g.move();
      EXPECT_EQ(l.active, c.flies ? 1 : 0) << g.name << " at " << c.x << "," << c.y << " bomb " << c.bomb;
      if (!c.flies) {
        EXPECT_TRUE(l.x == -500 && l.y == 2550) << g.name;
      }
    }
  }
  // The last case leaves a bomb running, so it is cleared here for the tests that follow.
  BombActive = 0;
}

// A standing laser hits when it lies 10 to 30 right of its mark and contactYMin to 30 below it,
// edges included. A hit sets the same slot's enemy dying, adds 300, retires the laser and frees
// the mark to (-500, 500).
TEST_F(FamilyLasers, ContactWindowDestroysTheSlotScoresAndFreesTheMark) {
  for (const GroupRef& g : kGroups) {
    if (!g.lasers) continue;
    const struct {
      int dx, dy;
      bool hits;
    } cases[] = {
        {10, g.contactYMin, true}, {30, 30, true},  {9, 25, false}, {31, 25, false},
        {20, g.contactYMin - 1, false}, {20, 31, false},
    };
    for (const auto& c : cases) {
      Game_ResetStages();
      Score = 0;
      // Speed 0 and the push over: the laser stands where it is put.
      g.marks[2].locked = 1;
      // Value-initialising zeroes speed and every other field before the position, active flag and
      // timer are set.
      g.lasers[2] = LockOnShot{};
      g.lasers[2].x = 300;
      g.lasers[2].y = 200;
      g.lasers[2].active = 1;
      g.marks[2].x = 300 - c.dx;
      g.marks[2].y = 200 - c.dy;
      g.lasers[2].timer = 300;
      g.move();
      const char* what = c.hits ? "hit" : "miss";
      EXPECT_EQ(g.records[2].dying, c.hits ? 1 : 0) << g.name << " " << what << " " << c.dx << "," << c.dy;
      EXPECT_EQ(Score, c.hits ? 300 : 0) << g.name;
      EXPECT_EQ(g.lasers[2].active, c.hits ? 0 : 1) << g.name;
      if (c.hits) {
        EXPECT_EQ(g.marks[2].locked, 0);
        EXPECT_EQ(g.marks[2].x, -500);
        EXPECT_EQ(g.marks[2].y, 500);
      }
    }
  }
}

}  // namespace

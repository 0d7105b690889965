// The lock-on lasers at the bosses: the sight point and the sight boxes,
// where the setters place the lock points, the launch, the push, contact
// and what a contact does to each boss.
#include <cmath>

#include "player/lock_lasers_boss.h"
#include "stages/common/boss_list.h"
#include "weapons/weapons_fixture.h"

namespace {

// An offset from the boss's position to one lock point; a mark lands at the boss's whole-pixel x
// and y plus this offset.
struct Point {
  int x, y;
};

// One boss as the tests expect it. Scene picks the boss through Boss_OfScene, and only the first
// count points are used. Each two-element array holds the left side at 0 and the right at 1. A
// laser launches at the ship's x plus 20 plus launchX, score is what one contact adds, and one
// contact takes drain / 60 from hp.
struct BossRef {
  const char* name;
  int scene;
  int count;
  int right, bottom;  // sight box
  Point points[9];
  void (*lock[2])(int);
  void (*fire[2])();
  void (*move[2])();
  int launchX[2];
  int push[2];  // -1 left, 0 none, +1 right
  int score[2];
  float drain;
};

// Pastes the scene tag into the six lock, fire and move names, in the field order of BossRef.
#define SIDES(b)                                                                                   \
  {LockOn##b##BossL_Lock, LockOn##b##BossR_Lock}, {LockOn##b##BossL_Fire, LockOn##b##BossR_Fire}, \
      {LockOn##b##BossL_Move, LockOn##b##BossR_Move}

// The rows must follow BossList's order, as EveryBossOfTheListHasItsLockPointCount checks. Scene
// 2's three points coincide and its lasers launch 5 pixels off the nose, and scene 8's right
// lasers score nothing.
const BossRef kBosses[] = {
    {"scene 2", 2, 3, 400, 320, {{190, 150}, {190, 150}, {190, 150}}, SIDES(Sc2), {-5, 5}, {-1, 1},
     {300, 300}, 100},
    {"scene 4", 4, 3, 400, 340, {{190, 160}, {120, 120}, {260, 120}}, SIDES(Sc4), {-40, 40}, {-1, -1},
     {300, 300}, 150},
    {"scene 8", 8, 5, 420, 340, {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}}, SIDES(Sc8),
     {-40, 40}, {0, 0}, {300, 0}, 150},
    {"scene 5", 5, 3, 340, 340, {{190, 180}, {20, 140}, {360, 140}}, SIDES(Sc5), {-40, 40}, {-1, 1},
     {300, 300}, 150},
    {"scene 6", 6, 5, 340, 340, {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}}, SIDES(Sc6),
     {-40, 40}, {0, 0}, {300, 300}, 150},
    {"scene 7", 7, 9, 400, 340,
     {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110}, {120, 120}, {280, 120}, {80, 70}, {320, 70}},
     SIDES(Sc7), {-40, 40}, {0, 0}, {300, 300}, 150},
    {"scene 3", 3, 5, 460, 340, {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}}, SIDES(Sc3),
     {-40, 40}, {-1, 1}, {300, 300}, 150},
    {"scene 9", 9, 5, 440, 340, {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}}, SIDES(Sc9),
     {-40, 40}, {0, 0}, {300, 300}, 150},
};

#undef SIDES

// The boss of a row, its lock tables and its laser groups, side 0 left.
BossState* State(const BossRef& b) { return Boss_OfScene(b.scene)->state; }
// Side 0 gives the left table; any other value gives the right.
LockOnTarget* Marks(const BossRef& b, int side) {
  const BossDef& boss = *Boss_OfScene(b.scene);
  return side == 0 ? boss.locks.left : boss.locks.right;
}
LockOnShot* Lasers(const BossRef& b, int side) { return BossLasers_Group(*Boss_OfScene(b.scene), side); }

class BossLasers : public WeaponsTest {
 protected:
  // Counts locked entries over both tables of every boss, so a stray lock on another boss also
  // shows; the expected totals take each locked entry as 1.
  static int LockedCount() {
    int n = 0;
    for (const BossRef& b : kBosses)
      for (int side : {0, 1})
        for (int i = 0; i < b.count; ++i) n += Marks(b, side)[i].locked;
    return n;
  }
  // The sight point at (px, py): the ship 150 pixels left of and 120 above.
  static void SightAt(int px, int py) {
    // The 0.9 sits just under a whole pixel, so the one-pixel edge cases below hold only if the
    // sight drops the ship's fraction instead of rounding it.
    PlayerX = static_cast<float>(px - 150) + 0.9f;
    PlayerY = static_cast<float>(py - 120) + 0.9f;
  }
};

// With the boss at (200, 150) in whole pixels, the box runs from x 240 to 200 + right and from y
// 190 to 150 + bottom, edges included. Each pair is one pixel inside and one outside, with the
// other coordinate well inside. A hit locks every point on both sides, 2 * count in all, for each
// ship type.
TEST_F(BossLasers, TheSightLocksEveryPointOfABossWhoseBoxHoldsIt) {
  for (int shipType : {1, 2, 0}) {
    for (const BossRef& b : kBosses) {
      const struct {
        int px, py;
        bool locks;
      } cases[] = {
          {240, 190, true},  {239, 250, false}, {200 + b.right, 250, true}, {201 + b.right, 250, false},
          {300, 189, false}, {300, 150 + b.bottom, true},                  {300, 151 + b.bottom, false},
      };
      for (const auto& c : cases) {
        Game_ResetStages();
        ShipType = shipType;
        // The fractions check that marks use the boss's whole pixels: 200.8 gives 200 plus the
        // point's x.
        State(b)->x = 200.8f;
        State(b)->y = 150.7f;
        SightAt(c.px, c.py);
        LockOn_BossSight();
        EXPECT_EQ(LockedCount(), c.locks ? 2 * b.count : 0) << b.name << " point " << c.px << "," << c.py;
        if (!c.locks) continue;
        for (int side : {0, 1})
          for (int i = 0; i < b.count; ++i) {
            const LockOnTarget* marks = Marks(b, side);
            EXPECT_EQ(marks[i].x, 200 + b.points[i].x) << b.name << " entry " << i;
            EXPECT_EQ(marks[i].y, 150 + b.points[i].y) << b.name << " entry " << i;
          }
      }
    }
  }
}

TEST_F(BossLasers, TheSightPassesOverUntouchableAndHighBossesWhateverTheShipType) {
  struct Case {
    const char* what;
    float y;
    int noHit, shipType;
    bool locks;
  };
  const Case cases[] = {
      {"on the field", 50, 0, 1, true},       {"at y -10", -10, 0, 1, true},  {"above y -10", -10.5f, 0, 1, false},
      {"noHit", 50, 1, 1, false},             {"no ship chosen", 50, 0, 0, true},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    ShipType = c.shipType;
    BossState& boss = *Boss_OfScene(6)->state;
    boss.x = 200;
    boss.y = c.y;
    boss.noHit = c.noHit;
    SightAt(300, static_cast<int>(c.y) + 100);
    LockOn_BossSight();
    EXPECT_EQ(LockedCount(), c.locks ? 10 : 0) << c.what;
  }
}

// Entry 1 is locked twice with the boss moved between the calls. The second call on an already
// locked entry moves nothing, so every entry keeps its x 100 place.
TEST_F(BossLasers, SettersPlaceTheWholeTableExceptTheFirstBossesWhichPlacesOneEntry) {
  for (const BossRef& b : kBosses) {
    Game_ResetStages();
    State(b)->x = 100;
    State(b)->y = 20;
    b.lock[0](1);
    State(b)->x = 150;  // the boss moves on; a locked entry stays put
    b.lock[0](1);
    const bool wholeTable = b.scene != 2;
    for (int i = 0; i < b.count; ++i) {
      const LockOnTarget& m = Marks(b, 0)[i];
      EXPECT_EQ(m.locked, i == 1 ? 1 : 0) << b.name << " entry " << i;
      if (i == 1 || wholeTable) {
        EXPECT_EQ(m.x, 100 + b.points[i].x) << b.name << " entry " << i;
        EXPECT_EQ(m.y, 20 + b.points[i].y) << b.name << " entry " << i;
      } else {
        // Scene 2's setter placed only entry 1, so the others keep the x the reset leaves.
        EXPECT_EQ(m.x, -500) << b.name << " entry " << i;
      }
    }
    EXPECT_EQ(Marks(b, 1)[1].locked, 0) << "the right table has its own setter";
    // Locking another entry places every entry again, the locked one too.
    b.lock[0](0);
    // Scene 2 places only the entry it locks, so its entry 1 is not checked here.
    if (wholeTable) {
      EXPECT_EQ(Marks(b, 0)[1].x, 150 + b.points[1].x) << b.name;
    }
  }
}

// The last entry is used, so fire must walk all count entries. A locked mark launches for x from 1
// to 539 and y up to 479. The laser starts at the ship's x + 20 + launchX and y + 10, at 600 px/s.
TEST_F(BossLasers, LasersLeaveFromTheirMuzzleAtALockedPointInRange) {
  PlayerX = 300.5f;
  PlayerY = 400.5f;
  for (const BossRef& b : kBosses) {
    for (int side = 0; side < 2; ++side) {
      const struct {
        int x, y, locked;
        bool launches;
      } cases[] = {{539, 200, 1, true}, {540, 200, 1, false}, {1, 1, 1, true}, {0, 200, 1, false},
                   {300, 479, 1, true}, {300, 480, 1, false}, {300, 200, 0, false}};
      for (const auto& c : cases) {
        Game_ResetStages();
        Marks(b, side)[b.count - 1] = {c.x, c.y, c.locked, 0};
        b.fire[side]();
        const LockOnShot& l = Lasers(b, side)[b.count - 1];
        EXPECT_EQ(l.active, c.launches ? 1 : 0) << b.name << " side " << side << " at " << c.x << "," << c.y;
        if (!c.launches) continue;
        EXPECT_FLOAT_EQ(l.x, 320.5f + static_cast<float>(b.launchX[side])) << b.name;
        EXPECT_FLOAT_EQ(l.y, 410.5f) << b.name;
        EXPECT_FLOAT_EQ(l.speed, 600) << b.name;
        // Only left lasers of pushing bosses keep the offset to the mark plus 20. For scene 2 with
        // a mark at x 539, the laser launches at 315.5 and keeps 559 - 315.5 = 243.5.
        const bool keepsOffset = side == 0 && b.push[0] != 0;
        EXPECT_FLOAT_EQ(l.launchDx, keepsOffset ? static_cast<float>(c.x + 20) - l.x : 0) << b.name << side;
      }
    }
  }
}

// The aim point is the mark plus 20, (270, 60), and each frame moves 600 / 60 = 10 pixels. For the
// first 13 frames a pushing boss also shifts the laser 10 pixels sideways and 8 down; push 0 only
// steers.
TEST_F(BossLasers, PushedLasersSlideForThirteenFramesWhileTheyHome) {
  PlayerX = 300;
  PlayerY = 400;
  for (const BossRef& b : kBosses) {
    for (int side = 0; side < 2; ++side) {
      Game_ResetStages();
      Marks(b, side)[0] = {250, 40, 1, 0};
      b.fire[side]();
      LockOnShot& l = Lasers(b, side)[0];
      float x = l.x, y = l.y;
      for (int frame = 1; frame <= 16 && l.active; ++frame) {
        // Aim first, then the push, then the flight along the aim.
        const float heading = std::atan2(60 - y, 270 - x);
        if (frame <= 13) {
          x += static_cast<float>(b.push[side]) * 10;
          y += static_cast<float>(b.push[side] != 0 ? 8 : 0);
        }
        y += std::sin(heading) * 10;
        x += std::cos(heading) * 10;
        b.move[side]();
        // ASSERT ends the test at the first frame that drifts, since every later frame builds on
        // it.
        ASSERT_NEAR(l.x, x, 1e-2) << b.name << " side " << side << " frame " << frame;
        ASSERT_NEAR(l.y, y, 1e-2) << b.name << " side " << side << " frame " << frame;
      }
    }
  }
}

// The boss stands at (100, 10), far from the laser, so contact is judged against the mark. A laser
// at (300, 200) hits when it lies 10 to 30 right of the mark and 20 to 30 below, edges included. A
// hit retires the laser and frees the mark to x -500.
TEST_F(BossLasers, AContactHitsTheBossDrainsItAndScores) {
  for (const BossRef& b : kBosses) {
    for (int side = 0; side < 2; ++side) {
      const struct {
        int dx, dy;
        bool hits;
      } cases[] = {{10, 20, true}, {30, 30, true}, {9, 25, false}, {31, 25, false}, {20, 19, false}, {20, 31, false}};
      for (const auto& c : cases) {
        Game_ResetStages();
        Score = 0;
        State(b)->x = 100;
        State(b)->y = 10;
        State(b)->hitFlag = 0;
        const float hp = State(b)->hp;
        LockOnShot& l = Lasers(b, side)[0];
        l = LockOnShot{300, 200, 1, 0, 0, 0, 0, 0, 0, 300};  // speed 0: stands
        Marks(b, side)[0] = {300 - c.dx, 200 - c.dy, 1, 0};
        b.move[side]();
        EXPECT_EQ(State(b)->hitFlag, c.hits ? 1 : 0) << b.name << " side " << side << " " << c.dx << "," << c.dy;
        EXPECT_EQ(Score, c.hits ? b.score[side] : 0) << b.name << " side " << side;
        // For scene 2 one contact takes 100 / 60, about 1.67, from hp.
        EXPECT_FLOAT_EQ(State(b)->hp, c.hits ? hp - b.drain / 60 : hp) << b.name;
        EXPECT_EQ(l.active, c.hits ? 0 : 1) << b.name;
        if (c.hits) {
          EXPECT_TRUE(Marks(b, side)[0].locked == 0 && Marks(b, side)[0].x == -500) << b.name;
        }
      }
    }
  }
}

// The sight walks BossList in order, so kBosses must match it row by row in scene, point count and
// box.
TEST_F(BossLasers, EveryBossOfTheListHasItsLockPointCount) {
  ASSERT_EQ(std::size(kBosses), static_cast<size_t>(BossCount));
  for (int i = 0; i < BossCount; ++i) {
    EXPECT_EQ(BossList[i]->scene, kBosses[i].scene) << "the sight's order is the list's";
    EXPECT_EQ(BossList[i]->locks.count, kBosses[i].count) << kBosses[i].name;
    EXPECT_EQ(BossList[i]->sight.right, kBosses[i].right) << kBosses[i].name;
    EXPECT_EQ(BossList[i]->sight.bottom, kBosses[i].bottom) << kBosses[i].name;
  }
}

// A standing right laser at x 540 flies on and one at 540.1 retires, for every boss.
TEST_F(BossLasers, LasersRetireBeyondX540InEveryLayout) {
  for (const BossRef& b : kBosses) {
    for (float x : {540.0f, 540.1f}) {
      Game_ResetStages();
      LockOnShot& l = Lasers(b, 1)[0];
      l = LockOnShot{x, 200, 1, 0, 0, 0, 0, 0, 0, 300};
      b.move[1]();
      EXPECT_EQ(l.active, x <= 540 ? 1 : 0) << b.name << " at " << x;
    }
  }
}

}  // namespace

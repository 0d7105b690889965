// Volley shots step along their group's path by the band their path clock
// is in, stand still between bands, and retire above the field with the
// clock back at 0.
#include "collision_fixture.h"

namespace {

struct PathCase {
  const char* name;
  int slot;
  float clock;       // before the pass; the pass adds 20 x FrameDelta
  float frameDelta;
  int dx, dy;
};

// A frame that moves the clock by exactly 0.625, to land on a band's edge.
constexpr float kExact = 1.0f / 32;

const PathCase kPathCases[] = {
    {"A leaves to the left", 1, 0.0f, 1.0f / 60, -6, 0},
    {"B to the right", 50, 0.0f, 1.0f / 60, 6, 0},
    {"C like A", 149, 0.0f, 1.0f / 60, -6, 0},
    {"D like B", 150, 0.0f, 1.0f / 60, 6, 0},
    {"first band ends at 3", 10, 2.375f, kExact, -6, 0},
    {"between 3 and 4 no step", 10, 3.0f, 0.01f, 0, 0},
    {"second band from 4", 10, 3.375f, kExact, -6, -3},
    {"6.5 stands still", 60, 6.3f, 0.01f, 0, 0},
    {"third band", 60, 8.0f, 0.01f, 6, -6},
    {"fourth band", 120, 11.0f, 0.01f, -3, -6},
    {"straight up", 170, 14.0f, 0.01f, 0, -6},
    {"bending back, A", 2, 17.0f, 0.01f, 1, -6},
    {"bending back, D", 199, 17.0f, 0.01f, -1, -6},
    {"A at 20", 3, 20.0f, 0.01f, 2, -6},
    {"A at 23", 3, 23.0f, 0.01f, 3, -6},
    {"C at 23", 103, 23.0f, 0.01f, 3, -6},
    {"A at 26", 3, 26.0f, 0.01f, 4, -6},
    {"C keeps 3 at 26", 103, 26.0f, 0.01f, 3, -6},
    {"B at 26", 53, 26.0f, 0.01f, -4, -6},
    {"D keeps -3 at 26", 153, 26.0f, 0.01f, -3, -6},
    {"A's last band", 3, 100.0f, 0.01f, 5, -6},
    {"B's last band", 99, 100.0f, 0.01f, -5, -6},
    {"A's last band ends at 200", 3, 199.375f, kExact, 5, -6},
    {"A stops after 200", 3, 200.0f, 0.01f, 0, 0},
    {"C goes on to 250", 103, 200.0f, 0.01f, 3, -6},
    {"D stops after 250", 180, 249.9f, 0.01f, 0, 0},
};

TEST_F(CollisionTest, VolleyShotsFollowTheirGroupsPath) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    ParkShots();
    FrameDelta = c.frameDelta;
    VolleyShots[c.slot] = VolleyShot{400, 300, c.clock, 1};
    PlayerShot_UpdateAndHit();
    const VolleyShot& s = VolleyShots[c.slot];
    EXPECT_EQ(s.x, 400 + c.dx);
    EXPECT_EQ(s.y, 300 + c.dy);
    EXPECT_FLOAT_EQ(s.pathClock, c.clock + c.frameDelta * 20);
    EXPECT_EQ(s.active, 1);
  }
}

TEST_F(CollisionTest, VolleyShotRetiresAboveTheFieldAndStillHitsThere) {
  Szak10[0].x = 300.0f;
  Szak10[0].y = -30.0f;
  FrameDelta = 0.01f;
  VolleyShots[120] = VolleyShot{310, -58, 14.0f, 1};
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(VolleyShots[120].y, -64);
  EXPECT_EQ(VolleyShots[120].active, 0);
  EXPECT_EQ(VolleyShots[120].pathClock, 0.0f);
  EXPECT_EQ(Szak10[0].dying, 1);
  EXPECT_EQ(Score, 50);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(VolleyShots[120].y, -64) << "a free shot does not move";
  EXPECT_EQ(Score, 50);
}

TEST_F(CollisionTest, OrdinaryShotsFlyBeforeTheyAreTested) {
  // Left band: up 10, left 2, then Szak10 at (300, 250) is tested at the new
  // place, 41 left of the corner: out of the sub box, inside the main one.
  SubShots[30] = PlayerShot{261, 260, 2, 10, 1};
  MainShots[30] = PlayerShot{261, 260, 2, 10, 1};
  Szak10[0].x = 300.0f;
  Szak10[0].y = 250.0f;
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(SubShots[30].x, 259);
  EXPECT_EQ(SubShots[30].y, 250);
  EXPECT_EQ(Score, 50);
}

}  // namespace

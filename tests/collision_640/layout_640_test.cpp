// On the 640x480 screen the power item starts 80 pixels further left and
// leaves at the shorter bottom, and so do the star specks; the hit boxes,
// relative to their targets, are the same as on the wide screen.
#include <algorithm>

#include "collision/collision_fixture.h"
#include "engine/qz_random.h"
#include "player/star_field.h"

namespace {

using collisiontest::Gun;

TEST_F(CollisionTest, PowerItemColumnsAndBottomOfTheSmallScreen) {
  qzRandom::Seed(11);
  const int column = qzRandom::Next();
  qzRandom::Seed(11);
  PowerItem_Spawn();
  EXPECT_FLOAT_EQ(PowerItem.x, static_cast<float>(130 + column % 320));

  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 5000; ++i) {
    PowerItem_Park();
    PowerItem_Spawn();
    minX = std::min(minX, PowerItem.x);
    maxX = std::max(maxX, PowerItem.x);
  }
  EXPECT_FLOAT_EQ(minX, 130.0f);
  EXPECT_FLOAT_EQ(maxX, 449.0f);

  FrameDelta = 1.0f / 16;
  PowerItem = PowerItemRecord{200.0f, 472.0f, 128.0f, 1, 0};
  PowerItem_Fall();
  EXPECT_EQ(PowerItem.active, 1) << "on the bottom line at 480 it stays";
  PowerItem = PowerItemRecord{200.0f, 472.5f, 128.0f, 1, 0};
  PowerItem_Fall();
  EXPECT_EQ(PowerItem.active, 0);
}

TEST_F(CollisionTest, StarSpecksStartAgainPastTheSmallScreensBottom) {
  for (StarSpeck& s : Starfield) s = StarSpeck{0, 300.0f, -100.0f, 0.0f, 0.0f};
  FrameDelta = 0.0f;
  Starfield[0] = StarSpeck{3, 300.0f, 480.0f, 0.0f, 100.0f};
  Starfield[1] = StarSpeck{3, 300.0f, 480.1f, 0.0f, 100.0f};
  Starfield_Update(120, 120);
  EXPECT_FLOAT_EQ(Starfield[0].y, 480.0f);
  EXPECT_LE(Starfield[1].y, 0.0f);
  EXPECT_GE(Starfield[1].vy, 120.0f);
  EXPECT_LE(Starfield[1].vy, 239.0f);
}

struct BoundCase {
  const char* name;
  Gun gun;
  int px, py;  // with the target's corner at (200, 150)
  bool hits;
};

const BoundCase kBoundCases[] = {
    {"Szak10 sub, left bound", Gun::Sub, 160, 150, true},
    {"Szak10 sub, left of it", Gun::Sub, 159, 150, false},
    {"Szak10 volley, right bound", Gun::Volley, 270, 150, true},
    {"Szak10 volley, right of it", Gun::Volley, 271, 150, false},
    {"Szak10 main, top bound", Gun::Main, 200, 90, true},
    {"Szak10 main, bottom bound", Gun::Main, 200, 200, true},
    {"Szak10 main, below it", Gun::Main, 200, 201, false},
};

TEST_F(CollisionTest, BoxesAreTheSameOnTheSmallScreen) {
  for (const BoundCase& c : kBoundCases) {
    SCOPED_TRACE(c.name);
    ParkField();
    Szak10[2].x = 200.0f;
    Szak10[2].y = 150.0f;
    ShotAt(c.gun, c.px, c.py);
    PlayerShot_UpdateAndHit();
    EXPECT_EQ(Szak10[2].dying, c.hits ? 1 : 0);
  }
  // The scene-3 boss: the volley reaches 430 right of its corner.
  ParkField();
  Score = 0;
  collisiontest::BossOf(3).x = 0.0f;
  collisiontest::BossOf(3).y = 0.0f;
  ShotAt(Gun::Volley, 430, 200);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(collisiontest::BossOf(3).hitFlag, 1);
  EXPECT_EQ(Score, 60);
}

}  // namespace

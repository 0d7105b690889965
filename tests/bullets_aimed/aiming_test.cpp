// The aiming rule every aimed kind shares: the heading toward the ship in
// every quadrant and on the axes, the straight flight by FrameDelta, and the
// start of a stage for an aimed set.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/bullets/aiming.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "player/player_state.h"
#include "support/angles.h"

namespace {

TEST(Aiming, HeadingPointsTowardTheAimPointOnEveryAxisAndQuadrant) {
  struct Case {
    float dx, dy, heading;
  } cases[] = {
      {0, 5, kPi / 2},              // straight below
      {0, -5, 3 * kPi / 2},         // straight above
      {0, 0, 3 * kPi / 2},          // on the launch point: up
      {5, 0, 0},                    // right on the same row
      {-5, 0, kPi},                 // left on the same row
      {3, 3, kPi / 4},              // down right
      {-3, 3, 3 * kPi / 4},         // down left
      {-3, -3, 5 * kPi / 4},        // up left
      {3, -3, -kPi / 4},            // up right stays below zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    float h = Aim_Heading(c.dx, c.dy);
    EXPECT_NEAR(h, c.heading, 1e-5f);
    if (c.dx != 0 || c.dy != 0) {
      // The heading really points along the vector.
      float len = std::hypot(c.dx, c.dy);
      EXPECT_NEAR(std::cos(h), c.dx / len, 1e-5f);
      EXPECT_NEAR(std::sin(h), c.dy / len, 1e-5f);
    }
  }
}

TEST(Aiming, AimStoresTheVectorToTheShipPlusKAndAddsTheTurn) {
  PlayerX = 300;
  PlayerY = 400;
  AimedShotRecord r{};
  r.x = 100;
  r.y = 185;
  Aim_AtShip(r, 15);
  EXPECT_FLOAT_EQ(r.dx, 215);
  EXPECT_FLOAT_EQ(r.dy, 230);
  EXPECT_NEAR(r.heading, std::atan2(230.0f, 215.0f), 1e-5f);
  Aim_AtShip(r, 15, 12 * kPi / 180);
  EXPECT_NEAR(r.heading, std::atan2(230.0f, 215.0f) + 12 * kPi / 180, 1e-5f);
}

TEST(Aiming, FlightFollowsTheHeadingAtSpeedTimesFrameDelta) {
  AimedShotRecord r{};
  r.x = 100;
  r.y = 100;
  r.speed = 200;
  r.heading = Aim_Heading(-3, 4);
  FrameDelta = 0.5f;
  Aim_Fly(r);
  EXPECT_NEAR(r.x, 100 - 60, 1e-3f);
  EXPECT_NEAR(r.y, 100 + 80, 1e-3f);
  FrameDelta = 0;
}

TEST(Aiming, ParkFreesEveryRecordAndDrawsItsCellInRecordOrder) {
  AimedShotRecord records[4];
  for (AimedShotRecord& r : records) r = {55, 7, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  qzRandom::Seed(31);
  int expected[4];
  for (int& e : expected) e = qzRandom::Next() % 10;
  qzRandom::Seed(31);
  AimedShotRecords_Park(records, 4, {10, true});
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].active, 0);
    EXPECT_EQ(records[i].x, BulletParkX);
    EXPECT_EQ(records[i].y, BulletParkY);
    EXPECT_EQ(records[i].animFrame, expected[i]);
    EXPECT_EQ(records[i].launchCounter, 7) << "the reset leaves the counter alone";
    EXPECT_EQ(records[i].dx, 0);
    EXPECT_EQ(records[i].speed, 0);
    EXPECT_NEAR(records[i].heading, -3 * kPi / 180, 1e-6f);
  }
  // A set that keeps its aim fields and starts every cell at 0 draws nothing.
  for (AimedShotRecord& r : records) r = {55, 7, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  qzRandom::Seed(31);
  AimedShotRecords_Park(records, 4, {0, false});
  EXPECT_EQ(qzRandom::Next() % 10, expected[0]) << "no random number was taken";
  EXPECT_EQ(records[3].animFrame, 0);
  EXPECT_EQ(records[3].dx, 3);
  EXPECT_EQ(records[3].heading, 7);
}

}  // namespace

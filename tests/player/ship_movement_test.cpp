// The ship's speed, tilt and the way keyboard and joystick combine.
#include <vector>

#include "player/ship_driver.h"

namespace ship {

namespace {

struct SpeedCase {
  const char* name;
  int shipType;
  std::vector<int> keys;
  uint32_t stickX, stickY;  // kStickRest for a stick at rest
  float vx, vy;             // pixels per second once the controls act
};

}  // namespace

TEST_F(ShipTest, SpeedsByControlAndShipType) {
  const SpeedCase cases[] = {
      {"left, type 1", 1, {VkLeft}, kStickRest, kStickRest, -160, 0},
      {"right, type 2", 2, {VkRight}, kStickRest, kStickRest, 200, 0},
      {"up, type 1", 1, {VkUp}, kStickRest, kStickRest, 0, -160},
      {"down, type 2", 2, {VkDown}, kStickRest, kStickRest, 0, 200},
      {"diagonal at full speed on both axes", 1, {VkLeft, VkUp}, kStickRest, kStickRest, -160, -160},
      {"left and right: right stands", 1, {VkLeft, VkRight}, kStickRest, kStickRest, 160, 0},
      {"up and down: down stands", 1, {VkUp, VkDown}, kStickRest, kStickRest, 0, 160},
      {"other ship type does not move", 0, {VkLeft, VkDown}, kStickRest, kStickRest, 0, 0},
      {"stick left, type 1", 1, {}, 0, kStickRest, -160, 0},
      {"stick right and down, type 2", 2, {}, 65535, 65535, 200, 200},
      {"stick up-left", 1, {}, 0, 0, -160, -160},
      {"stick left, key right: the keyboard stands", 1, {VkRight}, 0, kStickRest, 160, 0},
      {"stick down, key up", 1, {VkUp}, kStickRest, 65535, 0, -160},
      {"stick up, key left: each axis its own", 1, {VkLeft}, kStickRest, 0, -160, -160},
  };
  for (const SpeedCase& c : cases) {
    SetUp();
    ShipType = c.shipType;
    PlayerY = 400;  // room to move either way
    Stick(c.stickX, c.stickY);
    for (int k : c.keys) Post(plat::Msg::KeyDown, k);
    Frame();  // a key pressed on this poll does not act yet
    const float x0 = PlayerX, y0 = PlayerY;
    Frames(10);  // 0.2 s
    EXPECT_NEAR(PlayerX - x0, c.vx * 0.2f, 1e-3) << c.name;
    EXPECT_NEAR(PlayerY - y0, c.vy * 0.2f, 1e-3) << c.name;
    for (int k : c.keys) Post(plat::Msg::KeyUp, k);
    Pump();
    TearDown();
  }
}

TEST_F(ShipTest, AKeyPressedForOneFrameDoesNothing) {
  const float x0 = PlayerX, y0 = PlayerY;
  Press({VkLeft, VkUp, VkZ, VkControl});
  Frame();
  Release({VkLeft, VkUp, VkZ, VkControl});
  Frames(3);
  EXPECT_EQ(PlayerX, x0);
  EXPECT_EQ(PlayerY, y0);
  EXPECT_EQ(PlayerTilt, PlayerTiltLevel);
  EXPECT_EQ(MainFireCounter + SubFireCounter, 0);
}

// Left pressed and held from level: the first step sees a press, the second
// sets the direction, then one column per step up to 6. Released, it stays
// at 6 for one step and comes back to level, where it stops.
TEST_F(ShipTest, TiltFollowsALeftPressAndReturnsToLevel) {
  Press({VkLeft});
  std::vector<int> tilts;
  for (int i = 0; i < 7; ++i) {
    Frame();
    tilts.push_back(PlayerTilt);
  }
  Release({VkLeft});
  for (int i = 0; i < 6; ++i) {
    Frame();
    tilts.push_back(PlayerTilt);
  }
  EXPECT_EQ(tilts, (std::vector<int>{3, 3, 4, 5, 6, 6, 6, 6, 5, 4, 3, 3, 3}));
  EXPECT_EQ(PlayerTiltDir, 0);

  Press({VkRight});
  tilts.clear();
  for (int i = 0; i < 6; ++i) {
    Frame();
    tilts.push_back(PlayerTilt);
  }
  EXPECT_EQ(tilts, (std::vector<int>{3, 3, 2, 1, 0, 0}));
  Release({VkRight});
}

TEST_F(ShipTest, MovingOnlyVerticallyKeepsTheTiltUntilTheShipStops) {
  Press({VkLeft});
  Frames(6);
  ASSERT_EQ(PlayerTilt, 6);
  Press({VkUp});
  Frames(2);
  Release({VkLeft});
  Frames(5);
  EXPECT_EQ(PlayerTilt, 6) << "still moving up";
  Release({VkUp});
  Frames(4);
  EXPECT_EQ(PlayerTilt, 3);
}

TEST_F(ShipTest, TheStickTiltsTheShipFromItsFirstFrame) {
  Stick(65535, kStickRest);
  Frames(4);
  EXPECT_EQ(PlayerTilt, 0);
  EXPECT_EQ(PlayerTiltDir, -1);
}

// Every tracked key reads as up while a screen transition runs; once it is
// over the held keys count as pressed again.
TEST_F(ShipTest, KeysHeldThroughATransitionActOnlyAfterItAndAPress) {
  const float x0 = PlayerX, y0 = PlayerY;
  ScreenTransition = {ShakenLineDissolve, 26, 26, -1};
  Press({VkLeft, VkRight, VkUp, VkDown, VkZ, VkX, VkShift, VkControl});
  Frames(10);
  EXPECT_EQ(PlayerX, x0);
  EXPECT_EQ(PlayerY, y0);
  EXPECT_EQ(MainFireCounter + SubFireCounter, 0);
  EXPECT_EQ(VolleyActive, 0);
  ScreenTransition = {};
  Frame();
  EXPECT_EQ(PlayerX, x0) << "first frame after: pressed, not held";
  EXPECT_EQ(VolleyActive, 0);
  Frame();
  EXPECT_GT(PlayerX, x0) << "left and right held: right stands";
  EXPECT_GT(PlayerY, y0) << "up and down held: down stands";
  EXPECT_EQ(VolleyActive, 1);
  EXPECT_EQ(MainFireCounter + SubFireCounter, 0) << "the volley switched fire off first";
}

}  // namespace ship

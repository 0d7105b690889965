// The special volley's cadence.
#include <gtest/gtest.h>

#include "player/player_state.h"
#include "player/shot_volley_table.h"
#include "player/volley_fire.h"

// Each test starts with the volley shots parked and the ship at a fractional position. The volley
// is running from counter 0 with both weapons switched off.
class VolleyFire : public ::testing::Test {
 protected:
  void SetUp() override {
    VolleyShots_Park();
    PlayerX = 300.7f;
    PlayerY = 400.2f;
    VolleyActive = 1;
    VolleyCounter = 0;
    MainFireEnabled = SubFireEnabled = 0;
  }
  // Counts the slots currently flying.
  static int Active() {
    int n = 0;
    for (const VolleyShot& s : VolleyShots) n += s.active;
    return n;
  }
};

// Every third call launches four shots, one per group. After call 146 there have been 48 launches,
// 192 shots. Call 147 makes the 49th launch, ends the volley and switches both weapons back on.
TEST_F(VolleyFire, FourShotsEveryThirdFrameFor147Frames) {
  for (int frame = 1; frame <= 146; ++frame) {
    Player_FireVolley();
    EXPECT_EQ(Active(), 4 * (frame / 3)) << "frame " << frame;
    EXPECT_EQ(MainFireEnabled, 0);
  }
  Player_FireVolley();
  EXPECT_EQ(Active(), 4 * 49);
  EXPECT_EQ(VolleyActive, 0);
  EXPECT_EQ(VolleyCounter, 0);
  EXPECT_EQ(MainFireEnabled, 1);
  EXPECT_EQ(SubFireEnabled, 1);
  // The launches never use the first slot of any group.
  for (int slot : {0, 50, 100, 150}) EXPECT_EQ(VolleyShots[slot].active, 0) << slot;
}

TEST_F(VolleyFire, ShotsLeaveFromTheShipsMuzzlesAndSkipFlyingOnes) {
  // Slot 51 is set as already flying, so the launch that would fill slot 1 of each group must skip
  // it in group B.
  VolleyShots[51] = {7, 8, 2.0f, 1};  // group B's slot 1 still flies
  for (int frame = 0; frame < 3; ++frame) Player_FireVolley();
  // The muzzles use the ship's position in whole pixels: 300.7 becomes 300, plus an offset of 12
  // or 28.
  EXPECT_EQ(VolleyShots[1].x, 300 + 12);
  EXPECT_EQ(VolleyShots[1].y, 400 + 10);
  EXPECT_EQ(VolleyShots[101].x, 300 + 12);
  EXPECT_EQ(VolleyShots[151].x, 300 + 28);
  EXPECT_EQ(VolleyShots[51].x, 7) << "a flying shot is left alone";
  EXPECT_EQ(VolleyShots[51].pathClock, 2.0f);
}

// The ship catches the falling item within 60 pixels on both axes, once the
// item is below y 50, alive or not.
#include "collision_fixture.h"

namespace {

struct CatchCase {
  const char* name;
  int active;
  float itemY;
  float shipDx, shipDy;  // ship corner minus item corner, before truncation
  bool caught;
};

const CatchCase kCatchCases[] = {
    {"on top of it", 1, 300.0f, 0, 0, true},
    {"60 off on both axes", 1, 300.0f, 60, 60, true},
    {"60 off the other way", 1, 300.0f, -60, -60, true},
    {"61 to the right", 1, 300.0f, 61, 0, false},
    {"61 to the left", 1, 300.0f, -61, 0, false},
    {"61 below", 1, 300.0f, 0, 61, false},
    {"61 above", 1, 300.0f, 0, -61, false},
    {"60.9 truncates to 60", 1, 300.0f, 60.9f, 0, true},
    {"item at y 50 cannot be caught", 1, 50.0f, 0, 0, false},
    {"just below 50", 1, 50.5f, 0, 0, true},
    {"a parked item is never caught", 0, 300.0f, 0, 0, false},
};

TEST_F(CollisionTest, ShipCatchesThePowerItemWithinItsReach) {
  for (const CatchCase& c : kCatchCases) {
    SCOPED_TRACE(c.name);
    ParkField();
    Score = 0;
    PowerItem = PowerItemRecord{300.0f, c.itemY, 150.0f, c.active, 0};
    PlayerX = 300.0f + c.shipDx;
    PlayerY = static_cast<float>(static_cast<int>(c.itemY)) + c.shipDy;
    PlayerAlive = 0;
    PlayerShot_UpdateAndHit();
    EXPECT_EQ(PowerItem.collected, c.caught ? 1 : 0);
    EXPECT_EQ(Score, c.caught ? 500 : 0);
  }
}

}  // namespace

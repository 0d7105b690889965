// Shots fly by fixed integer steps per frame, whatever the frame's length,
// and are retired once they are above the field.
#include "shot_fixture.h"

namespace {

// start is flown flights times as the given slot, and the slot decides how dx is used. after is
// the whole expected shot; flew is the result of the last flight only.
struct FlightCase {
  const char* name;
  int slot;
  PlayerShot start;
  int flights;
  PlayerShot after;
  bool flew;
};

// Per these cases, the straight band climbs by dy and ignores dx, slots 26 to 51 subtract dx from
// x, and slots 52 and up add it. For example, slot 26 from (355, 482) with dx 2 ends at (347, 442)
// after four flights. A flight that ends above -60 retires the shot where it stopped, so -55 ends
// at -65, and later flights return false and leave it there.
const FlightCase kFlightCases[] = {
    {"straight band climbs", 1, {370, 482, 7, 10, 1}, 1, {370, 472, 7, 10, 1}, true},
    {"last straight slot ignores dx", 25, {370, 482, 7, 10, 1}, 3, {370, 452, 7, 10, 1}, true},
    {"left band drifts left", 26, {355, 482, 2, 10, 1}, 4, {347, 442, 2, 10, 1}, true},
    {"last left slot", 51, {340, 482, 3, 10, 1}, 2, {334, 462, 3, 10, 1}, true},
    {"right band drifts right", 52, {385, 482, 2, 10, 1}, 4, {393, 442, 2, 10, 1}, true},
    {"last right slot", 77, {400, 482, 3, 10, 1}, 2, {406, 462, 3, 10, 1}, true},
    {"at -60 the shot is still in the field", 1, {370, -50, 0, 10, 1}, 1, {370, -60, 0, 10, 1}, true},
    {"passing -60 retires it where it got to", 1, {370, -55, 0, 10, 1}, 1, {370, -65, 0, 10, 0}, true},
    {"a side shot is retired the same way", 60, {500, -51, 3, 10, 1}, 1, {503, -61, 3, 10, 0}, true},
    {"a retired shot stays where it was", 1, {370, -55, 0, 10, 1}, 5, {370, -65, 0, 10, 0}, false},
    {"a free slot does not move", 30, {-500, 500, 2, 10, 0}, 3, {-500, 500, 2, 10, 0}, false},
};

// All five fields are compared, so a retired shot must also keep its place and its steps.
bool Same(const PlayerShot& a, const PlayerShot& b) {
  return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy && a.active == b.active;
}

}  // namespace

TEST_F(ShotTest, ShotsFlyByTheirStepsAndRetireAboveTheField) {
  for (const FlightCase& c : kFlightCases) {
    SCOPED_TRACE(c.name);
    // Frame lengths from 0.001 to 0.5 must all give the same result, because the steps do not
    // scale with FrameDelta.
    for (float delta : {0.001f, 0.0166f, 0.5f}) {
      FrameDelta = delta;
      PlayerShot shot = c.start;
      bool flew = false;
      for (int f = 0; f < c.flights; ++f) flew = PlayerShot_Fly(shot, c.slot);
      EXPECT_TRUE(Same(shot, c.after)) << "at (" << shot.x << ", " << shot.y << ") active " << shot.active;
      EXPECT_EQ(flew, c.flew) << "the last flight";
    }
  }
}

// A shot fired from the start point climbs 10 pixels a frame from y 482 and
// is gone after its 55th flight, the first that takes it above -60.
TEST_F(ShotTest, ShotFromTheStartPointLeavesAfterFiftyFiveFrames) {
  // Four fire steps with side shots on start slots 1, 27 and 53 at y 482; the side slots start at
  // x 355 and 385 with dx 2.
  SideShots = 1;
  for (int step = 0; step < 4; ++step) Player_FireMain();
  ASSERT_EQ(MainShots[1].active, 1);
  for (int f = 1; f <= 55; ++f) {
    // Each slot is flown with its own index, so each band applies its own dx.
    for (int k = 0; k < PlayerShotCount; ++k) PlayerShot_Fly(MainShots[k], k);
    // After 54 flights slot 1 is at 482 - 540 = -58 and still active. The 55th flight takes it to
    // -68, above -60, and retires it.
    const int expectedActive = f < 55 ? 1 : 0;
    ASSERT_EQ(MainShots[1].active, expectedActive) << "flight " << f;
    ASSERT_EQ(MainShots[1].y, 482 - 10 * f);
    ASSERT_EQ(MainShots[27].x, 355 - 2 * f);
    ASSERT_EQ(MainShots[53].x, 385 + 2 * f);
    ASSERT_EQ(MainShots[53].active, expectedActive);
  }
}

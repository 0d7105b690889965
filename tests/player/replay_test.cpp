// Recording the ship's path frame by frame and playing it back.
#include <algorithm>
#include <vector>

#include "player/ship_driver.h"

namespace ship {

namespace {

struct Seen {
  int tilt;
  float x, y;
  bool operator==(const Seen&) const = default;
};
Seen Now() { return {PlayerTilt, PlayerX, PlayerY}; }

void ClearBuffer() { std::fill(std::begin(ReplayBuffer), std::end(ReplayBuffer), ReplayFrame{}); }

// A played stretch with keys, stick, stops and uneven frame lengths; returns
// what the ship did on each frame.
std::vector<Seen> PlayAPath() {
  std::vector<Seen> seen;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame(i % 3 == 0 ? 33 : 17);
      seen.push_back(Now());
    }
  };
  Press({VkLeft, VkUp});
  run(40);
  Release({VkLeft});
  run(10);
  Release({VkUp});
  Stick(65535, 65535);
  run(30);
  Stick(kStickRest, kStickRest);
  run(10);
  Press({VkRight, VkZ});
  run(25);
  Release({VkRight, VkZ});
  return seen;
}

}  // namespace

TEST_F(ShipTest, APlayedPathIsReplayedFrameForFrame) {
  ClearBuffer();
  const std::vector<Seen> played = PlayAPath();
  ASSERT_EQ(ReplayIndex, static_cast<int>(played.size()));
  hl::UnplugJoystick(0);

  // Playback: as after the replay command, from record 0; the ship starts
  // elsewhere, and input is ignored.
  ReplayMode = 1;
  ReplayIndex = 0;
  PlayerX = 0;
  PlayerY = 0;
  const int fired = MainFireCounter;
  Press({VkDown, VkZ, VkShift});
  std::vector<Seen> replayed;
  for (size_t i = 0; i < played.size(); ++i) {
    Frame(i % 2 ? 50 : 17);  // other frame lengths than when played
    replayed.push_back(Now());
  }
  EXPECT_EQ(replayed, played);
  EXPECT_EQ(ReplayIndex, static_cast<int>(played.size()));
  EXPECT_EQ(MainFireCounter, fired) << "nothing fires in playback";
  Release({VkDown, VkZ, VkShift});
}

TEST_F(ShipTest, RecordingStopsAtTheEndOfTheBufferWithoutOverrun) {
  ClearBuffer();
  ReplayIndex = ReplayCapacity - 2;
  Press({VkLeft});
  Frames(6);
  EXPECT_EQ(ReplayIndex, ReplayCapacity);
  EXPECT_EQ(ReplayBuffer[ReplayCapacity - 2].tilt, PlayerTiltLevel);
  EXPECT_EQ(ReplayBuffer[ReplayCapacity - 1].tilt, PlayerTiltLevel);
  EXPECT_LT(PlayerX, ReplayBuffer[ReplayCapacity - 1].x) << "the ship moves on unrecorded";
  EXPECT_EQ(ReplayBuffer[0].x, 0.0f) << "nothing wraps round to the start";
  Release({VkLeft});
}

TEST_F(ShipTest, PlaybackStopsMovingTheShipAfterTheLastRecord) {
  ReplayBuffer[ReplayCapacity - 2] = {5, 300.5f, 400.25f};
  ReplayBuffer[ReplayCapacity - 1] = {6, 310.0f, 410.0f};
  ReplayMode = 1;
  ReplayIndex = ReplayCapacity - 2;
  Frame();
  EXPECT_EQ(Now(), (Seen{5, 300.5f, 400.25f}));
  Frame();
  Stick(0, 0);
  Frames(5);
  EXPECT_EQ(Now(), (Seen{6, 310.0f, 410.0f}));
  EXPECT_EQ(ReplayIndex, ReplayCapacity);
}

// A new game records from record 0 over the last one; replaying the shorter
// game runs on into the older game's records and then into records never
// written: tilt 0 at (0, 0), not clamped to the field.
TEST_F(ShipTest, AShorterGameReplaysIntoOlderRecordsAndThenZeros) {
  ClearBuffer();
  Press({VkRight});
  Frames(12);
  Release({VkRight});
  const ReplayFrame older = ReplayBuffer[8];
  ReplayIndex = 0;  // the next game
  PlayerX = static_cast<float>(FieldX(370));
  Press({VkLeft});
  Frames(5);
  Release({VkLeft});
  ReplayMode = 1;
  ReplayIndex = 0;
  Frames(9);
  EXPECT_EQ(Now(), (Seen{older.tilt, older.x, older.y}));
  Frames(4);
  EXPECT_EQ(Now(), (Seen{0, 0.0f, 0.0f}));
}

}  // namespace ship

// The boss parade, run directly: nothing in the game calls it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/boss_parade.h"
#include "game/resets.h"
#include "support/game_fixture.h"

namespace hl = plat::headless;

namespace {

// Every test starts from a game reset with ten entries' worth of garbage overwritten: the entries
// are filled with non-reset values first, so the reset test really sees the reset park them.
class BossParade : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    // Whatever an earlier run left: the per-stage reset parks it all.
    for (ParadeEntry& e : ParadeEntries) e = {.counter = 77, .x = 5, .y = 5, .speed = 9, .active = 1};
    // Must run after the garbage fill above; otherwise ResetParksEveryEntry would pass on the
    // fixture's zeroed state alone.
    Game_ResetForNewGame();
    // At 178 px/s this gives 3.56 px per move, the step checked in
    // FirstMoveAfterTheResetIsAtSpeedZero.
    FrameDelta = 0.02f;
  }
  // One frame as a caller would run it.
  static void Frame() {
    // Same order as the long test: schedule may start an entry, then draw, then move it.
    BossParade_Schedule();
    BossParade_Draw();
    BossParade_Move();
  }
};

// One entry's first start frame in the cycle and the position the schedule gives it.
struct ParadeStart {
  int entry, frame;
  float x, y;
};
// Entries start 400 frames apart from frame 10, then again one ParadeCycle later.
constexpr ParadeStart kStarts[] = {
    {0, 10, 100, -360},   {1, 400, 100, -380},  {2, 800, 90, -380},   {3, 1200, 100, -380},
    {4, 1600, 130, -460}, {5, 2000, 100, -460}, {6, 2400, 70, -400},  {7, 2800, 80, -380},
};

TEST_F(BossParade, ResetParksEveryEntry) {
  for (const ParadeEntry& e : ParadeEntries) {
    EXPECT_EQ(e.counter, 0);
    EXPECT_EQ(e.x, -500.0f);
    EXPECT_EQ(e.y, 2550.0f);
    EXPECT_EQ(e.speed, 0.0f);
    EXPECT_EQ(e.active, 0);
  }
}

// Over two cycles each entry starts at its frame, stands still on its first
// move after the reset, falls at 178 px/s after that, and is parked only
// once its top edge is below 480.
TEST_F(BossParade, EachEntryStartsOnItsFrameFallsAndParksOverTwoCycles) {
  struct Seen {
    int startFrame[2] = {0, 0};
    int starts = 0;
  } seen[ParadeEntryCount];
  ParadeEntry before[ParadeEntryCount];
  // The counters run together and wrap: at frame ParadeCycle, frame % ParadeCycle is 0.
  for (int frame = 1; frame <= 2 * ParadeCycle; ++frame) {
    // Snapshot before the schedule, so a start shows as active going from 0 to 1.
    std::copy(std::begin(ParadeEntries), std::end(ParadeEntries), before);
    BossParade_Schedule();
    for (int k = 0; k < ParadeEntryCount; ++k) {
      const ParadeEntry& e = ParadeEntries[k];
      EXPECT_EQ(e.counter, frame % ParadeCycle) << "all counters go together";
      if (before[k].active == 0 && e.active == 1) {
        SCOPED_TRACE("entry " + std::to_string(k) + " frame " + std::to_string(frame));
        // Caps the starts at two so startFrame is never written past its end.
        ASSERT_LT(seen[k].starts, 2);
        seen[k].startFrame[seen[k].starts++] = frame;
        EXPECT_EQ(e.x, kStarts[k].x);
        EXPECT_EQ(e.y, kStarts[k].y);
      }
    }
    // Snapshot again, so the move is checked against entries just started too.
    std::copy(std::begin(ParadeEntries), std::end(ParadeEntries), before);
    BossParade_Draw();
    BossParade_Move();
    for (int k = 0; k < ParadeEntryCount; ++k) {
      const ParadeEntry& was = before[k];
      const ParadeEntry& e = ParadeEntries[k];
      if (was.active == 0) continue;
      // Uses the speed before the move: an entry's first move runs at the speed 0 left by the
      // reset, and from then on at 178.
      const float y = was.y + was.speed * FrameDelta;
      // Strictly greater: an entry landing exactly on 480 stays active.
      if (y > 480.0f) {
        EXPECT_EQ(e.active, 0) << k;
        EXPECT_EQ(e.x, -500.0f);
        EXPECT_EQ(e.y, 2550.0f);
      } else {
        EXPECT_EQ(e.active, 1) << k << " at " << y;
        EXPECT_EQ(e.x, was.x) << "the parade keeps its x";
        EXPECT_FLOAT_EQ(e.y, y);
      }
      EXPECT_EQ(e.speed, 178.0f);
    }
  }
  for (const ParadeStart& s : kStarts) {
    SCOPED_TRACE("entry " + std::to_string(s.entry));
    ASSERT_EQ(seen[s.entry].starts, 2);
    EXPECT_EQ(seen[s.entry].startFrame[0], s.frame);
    EXPECT_EQ(seen[s.entry].startFrame[1], s.frame + ParadeCycle) << "the cycle repeats after 3200";
  }
  EXPECT_TRUE(hl::Boxes().empty());
}

TEST_F(BossParade, FirstMoveAfterTheResetIsAtSpeedZero) {
  // Entry 0 starts on the tenth call, and its move in that same frame is at speed 0.
  for (int frame = 0; frame < 10; ++frame) Frame();
  ASSERT_EQ(ParadeEntries[0].active, 1);
  EXPECT_EQ(ParadeEntries[0].y, -360.0f) << "started and moved at the speed left by the reset";
  Frame();
  EXPECT_FLOAT_EQ(ParadeEntries[0].y, -360.0f + 178.0f * 0.02f);
}

// The exit is at y 480 in both layouts: an edge exactly at 480 stays.
TEST_F(BossParade, ParksOnlyOnceTheTopEdgeIsPastTheBottom) {
  struct Case {
    float y;
    int active;
  } cases[] = {{391.0f, 1}, {391.5f, 0}, {480.0f, 0}};
  // 0.5 s at 178 px/s is 89 px: 391 lands on 480 and stays, while 391.5 lands on 480.5 and is
  // parked.
  FrameDelta = 0.5f;  // 89 pixels
  for (const Case& c : cases) {
    ParadeEntries[3] = {.counter = 0, .x = 100, .y = c.y, .speed = 178.0f, .active = 1};
    BossParade_Move();
    EXPECT_EQ(ParadeEntries[3].active, c.active) << c.y;
    EXPECT_EQ(ParadeEntries[3].y, c.active ? c.y + 89.0f : 2550.0f) << c.y;
  }
}

TEST_F(BossParade, AnEntryStillOnItsWayIsNotRestarted) {
  // The schedule steps the counters to 400, entry 1's start frame; entry 1 is already active, so
  // its y must stay at 120.
  for (ParadeEntry& e : ParadeEntries) e.counter = 399;
  ParadeEntries[1] = {.counter = 399, .x = 100, .y = 120, .speed = 178.0f, .active = 1};
  BossParade_Schedule();
  EXPECT_EQ(ParadeEntries[1].y, 120.0f);
  EXPECT_EQ(ParadeEntries[1].active, 1);
}

}  // namespace

// The four-state key tracker and the press-and-release detector, driven by
// key and mouse messages taken off the queue.
#include <gtest/gtest.h>

#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_input.h"
#include "engine/qz_system.h"
#include "game/program.h"
#include "platform/headless.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

constexpr int VkA = 'A', VkB = 'B', VkC = 'C';

// Takes every waiting message off the queue, as the main loop does between
// frames, and hands it to the window procedure.
void Pump() {
  plat::Message m;
  while (plat::PeekMessage(m)) Game_WindowProc(m);
}

void Post(Msg type, int vk = 0) { plat::PostMessage({type, static_cast<uint32_t>(vk), 0}); }

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::ResetAll();
    hl::SetIdleDriver([] {});  // an empty queue lets no time pass
    qzSystem::InitGlobals();
    ScreenTransition = {};
    ScrollView.on = 0;
    KeyCaptureMode = 0;
    // Whatever an earlier test left in the detector is reported and cleared.
    qzSystem::KeyClick(0);
    qzSystem::KeyClick(0);
  }
  void TearDown() override { hl::SetIdleDriver(nullptr); }
};

}  // namespace

// Each step: the key's position on that poll, and what the tracker reads.
TEST_F(Input, TrackerFollowsPressHoldAndRelease) {
  struct Step {
    bool down;
    KeyTrackState expected;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{true, 1}, {true, 3}, {true, 3}, {false, 2}, {false, 0}},
      // Released and pressed again on consecutive polls: never 1 again.
      {{true, 1}, {true, 3}, {false, 2}, {true, 3}, {false, 2}, {false, 0}},
      {{true, 1}, {false, 2}, {true, 3}, {false, 2}, {false, 0}, {true, 1}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    KeyTrackState state = 0;
    bool down = false;
    for (size_t i = 0; i < sequences[s].size(); ++i) {
      const Step& step = sequences[s][i];
      if (step.down != down) Post(step.down ? Msg::KeyDown : Msg::KeyUp, VkLeft);
      down = step.down;
      Pump();
      qzSystem::TrackKey(VkLeft, state);
      EXPECT_EQ(state, step.expected) << "sequence " << s << " poll " << i;
    }
  }
}

TEST_F(Input, KeyStateChangesOnlyWhenTheMessageIsTakenOffTheQueue) {
  KeyTrackState state = 0;
  Post(Msg::KeyDown, VkLeft);
  qzSystem::TrackKey(VkLeft, state);
  EXPECT_EQ(state, 0) << "a key message still waiting in the queue";
  Pump();
  qzSystem::TrackKey(VkLeft, state);
  EXPECT_EQ(state, 1);
}

// A key held from before the transition reads 0 for all of it, then starts
// over as pressed. The same holds while the scroll view is open or keys are
// being captured.
TEST_F(Input, EveryBlockerSilencesAHeldKeyUntilItEnds) {
  struct Blocker {
    const char* name;
    void (*on)();
    void (*off)();
  } blockers[] = {
      {"opening transition", [] { ScreenTransition = {ShakenLineDissolve, 26, 26, -1}; },
       [] { ScreenTransition = {}; }},
      {"closing transition", [] { ScreenTransition = {TileWipe, 10, 1, 1}; }, [] { ScreenTransition = {}; }},
      {"scroll view", [] { ScrollView.on = 1; }, [] { ScrollView.on = 0; }},
      {"key capture", [] { KeyCaptureMode = 1; }, [] { KeyCaptureMode = 0; }},
  };
  for (const Blocker& b : blockers) {
    hl::ResetAll();
    hl::SetIdleDriver([] {});
    KeyTrackState state = 0;
    Post(Msg::KeyDown, VkLeft);
    Pump();
    qzSystem::TrackKey(VkLeft, state);
    qzSystem::TrackKey(VkLeft, state);
    ASSERT_EQ(state, 3) << b.name;
    b.on();
    for (int poll = 0; poll < 5; ++poll) {
      qzSystem::TrackKey(VkLeft, state);
      EXPECT_EQ(state, 0) << b.name << " poll " << poll;
    }
    b.off();
    qzSystem::TrackKey(VkLeft, state);
    EXPECT_EQ(state, 1) << b.name;
    qzSystem::TrackKey(VkLeft, state);
    EXPECT_EQ(state, 3) << b.name;
  }
}

TEST_F(Input, KeyClickReportsAListedKeyWhenItIsReleased) {
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), 0) << "armed, nothing pressed";
  Post(Msg::KeyDown, VkC);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), 0) << "an unlisted key";
  Post(Msg::KeyUp, VkC);
  Post(Msg::KeyDown, VkB);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), 0) << "B is still down";
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), 0);
  Post(Msg::KeyUp, VkB);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), VkB);
  EXPECT_EQ(PressedKey, 0);
  EXPECT_EQ(ClickedButton, 0);
  EXPECT_EQ(qzSystem::KeyClick(VkA, VkB, 0), 0) << "reported once";
}

TEST_F(Input, KeyClickWaitsForTheReleaseOfAKeyHeldWhenPollingStarts) {
  // The detector has armed in SetUp; make it idle again by reporting a click.
  Post(Msg::KeyDown, VkA);
  Post(Msg::KeyUp, VkA);
  Pump();
  ASSERT_EQ(qzSystem::KeyClick(VkA, 0), VkA);
  // B is held while the detector looks: it does not arm.
  Post(Msg::KeyDown, VkB);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkB, 0), 0);
  EXPECT_EQ(qzSystem::KeyClick(VkB, 0), 0);
  Post(Msg::KeyUp, VkB);
  Pump();
  // It arms on this poll, finds B still kept in PressedKey and reports it.
  EXPECT_EQ(qzSystem::KeyClick(VkB, 0), VkB);
}

TEST_F(Input, KeyClickKeepsAClickMadeBeforeItsFirstPoll) {
  Post(Msg::KeyDown, VkA);
  Post(Msg::KeyUp, VkA);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkB, VkA, 0), VkA);
}

TEST_F(Input, KeyClickReportsMouseButtons) {
  Post(Msg::RButtonDown);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(1, 2, 0), 0);
  Post(Msg::RButtonUp);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(1, 2, 0), 2);
  Post(Msg::LButtonDown);
  Post(Msg::LButtonUp);
  Pump();
  EXPECT_EQ(qzSystem::KeyClick(VkA, 0), 0) << "the left button is not listed";
  EXPECT_EQ(qzSystem::KeyClick(1, 0), 1);
}

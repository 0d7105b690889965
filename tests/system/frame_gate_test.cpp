// The frame gate and the wait timers on the virtual clock.
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "platform/encoding.h"
#include "platform/headless.h"

namespace hl = plat::headless;

// Each test starts from a reset virtual clock at 60 frames a second with the limiter on, so one
// frame interval is 16666 µs.
class FrameGate : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::ResetAll();
    qzSystem::SetFrameRate(60);
    qzSystem::SetFrameLimiter(1);
  }
  // Polls the gate every `stepUs` for `totalUs`; returns the frames due.
  int FramesOver(int64_t totalUs, int64_t stepUs) {
    int frames = 0;
    // The clock moves before each poll. WaitFrame gives 1 for a due frame and 0 otherwise, so the
    // sum counts the frames admitted.
    for (int64_t t = 0; t < totalUs; t += stepUs) {
      hl::AdvanceMicros(stepUs);
      frames += qzSystem::WaitFrame();
    }
    return frames;
  }
};

TEST_F(FrameGate, AdmitsSixtyFramesASecondWhenPolledFinely) {
  // Each frame starts at the first poll past its interval, so a poll step
  // costs at most one frame a second.
  EXPECT_NEAR(FramesOver(1000000, 50), 60, 1);
  EXPECT_NEAR(FramesOver(1000000, 1), 60, 1);
}

TEST_F(FrameGate, LateFrameDoesNotMakeTheNextOneEarlier) {
  // The first poll after 100 ms admits a single frame, and its FrameDelta covers the whole 0.1 s
  // gap.
  hl::AdvanceMs(100);  // a long frame
  ASSERT_EQ(qzSystem::WaitFrame(), 1);
  EXPECT_NEAR(FrameDelta, 0.1f, 1e-6);
  EXPECT_EQ(qzSystem::WaitFrame(), 0) << "no catch-up for the missed intervals";
  // The next interval counts from the late frame: 16665 µs after it the gate is still shut, and
  // the 16666th µs opens it.
  hl::AdvanceMicros(16666 - 1);
  EXPECT_EQ(qzSystem::WaitFrame(), 0);
  hl::AdvanceMicros(1);
  EXPECT_EQ(qzSystem::WaitFrame(), 1);
}

TEST_F(FrameGate, RateZeroIsAlwaysDue) {
  // A rate of 0 gives ticksPerFrame 0, so every poll admits a frame.
  qzSystem::SetFrameRate(0);
  EXPECT_EQ(FrameTimer.ticksPerFrame, 0);
  EXPECT_EQ(qzSystem::WaitFrame(), 1);
  EXPECT_EQ(qzSystem::WaitFrame(), 1);
}

TEST_F(FrameGate, LimiterOffIsAlwaysDue) {
  qzSystem::SetFrameLimiter(0);
  EXPECT_EQ(qzSystem::WaitFrame(), 1);
  EXPECT_EQ(qzSystem::WaitFrame(), 1);
}

TEST_F(FrameGate, ClockGoingBackwardsRebasesWithoutAFrame) {
  // A clock earlier than the last frame tick makes the gate adopt the new time as its base without
  // admitting a frame. The following interval runs from 200000.
  hl::SetNowMicros(500000);
  ASSERT_EQ(qzSystem::WaitFrame(), 1);
  hl::SetNowMicros(200000);
  EXPECT_EQ(qzSystem::WaitFrame(), 0);
  EXPECT_EQ(FrameTimer.lastFrameTick, 200000);
  hl::SetNowMicros(200000 + 16666);
  EXPECT_EQ(qzSystem::WaitFrame(), 1) << "measured from the new base";
}

TEST_F(FrameGate, FrameAfterActivationSpansTheTimeAway) {
  hl::AdvanceMs(20);
  ASSERT_EQ(qzSystem::WaitFrame(), 1);
  hl::AdvanceMs(5000);  // the window was inactive
  // ResetFrameTime zeroes FrameDelta at once. The next frame's delta still spans from the frame
  // before the 5 s away: 5000 + 17 ms = 5.017 s.
  qzSystem::ResetFrameTime();
  EXPECT_EQ(FrameDelta, 0.0f);
  hl::AdvanceMs(17);
  ASSERT_EQ(qzSystem::WaitFrame(), 1);
  EXPECT_NEAR(FrameDelta, 5.017f, 1e-4);
}

class WaitTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // WaitTimers holds WaitTimerCount + 1 entries. Numbers 1..10 are valid for SetWait and
    // InitWait, and Delay uses entry 11.
    hl::ResetAll();
    ErrorFlag = 0;
    qzSystem::InitInput();
  }
};

TEST_F(WaitTimersTest, ArmedTimerIsOverAtItsDeadline) {
  EXPECT_EQ(qzSystem::IsWaitOver(1), 0) << "unarmed timers lie far in the future";
  // SetWait counts in milliseconds. The timer is over at exactly 9000 ms and not a millisecond
  // before.
  ASSERT_EQ(qzSystem::SetWait(1, 9000), 1);
  hl::AdvanceMs(8999);
  EXPECT_EQ(qzSystem::IsWaitOver(1), 0);
  hl::AdvanceMs(1);
  EXPECT_EQ(qzSystem::IsWaitOver(1), 1);
}

TEST_F(WaitTimersTest, DeadlinePastTheWrapIsOverAtOnce) {
  // Now is 10 ms short of 2^32 ms, so now + 100 wraps to 90 in the 32-bit entry. IsWaitOver then
  // reports that timer over at once.
  hl::SetNowMicros((0x100000000LL - 10) * 1000);
  ASSERT_EQ(qzSystem::SetWait(2, 100), 1);
  EXPECT_EQ(WaitTimers[2], 90u);
  EXPECT_EQ(qzSystem::IsWaitOver(2), 1);
}

TEST_F(WaitTimersTest, BadNumbersShowTheBoxAndArmNothing) {
  const std::string expected = plat::Utf8ToCp932("ウェイトNoが範囲外です");
  struct Case {
    int (*call)(int);
    const char* operation;
    int number;
  };
  // 0 and 11 lie just outside the range for both calls. Each call must return 0, show exactly one
  // box whose text is the operation name, " : " and the message, and leave every timer untouched.
  const Case cases[] = {
      {[](int n) { return qzSystem::SetWait(n, 10); }, "qzSystem::SetWait", 0},
      {[](int n) { return qzSystem::SetWait(n, 10); }, "qzSystem::SetWait", 11},
      {[](int n) { return qzSystem::InitWait(n); }, "qzSystem::InitWait", 0},
      {[](int n) { return qzSystem::InitWait(n); }, "qzSystem::InitWait", 11},
  };
  for (const Case& c : cases) {
    hl::ClearBoxes();
    uint32_t before[WaitTimerCount + 1];
    std::copy(std::begin(WaitTimers), std::end(WaitTimers), before);
    EXPECT_EQ(c.call(c.number), 0);
    ASSERT_EQ(hl::Boxes().size(), 1u) << c.operation << " " << c.number;
    EXPECT_EQ(hl::Boxes()[0].text, std::string(c.operation) + " : " + expected);
    EXPECT_EQ(hl::Boxes()[0].caption, plat::Utf8ToCp932("エラー発生"));
    EXPECT_EQ(hl::Boxes()[0].flags, 0x1030u);
    EXPECT_TRUE(std::equal(std::begin(WaitTimers), std::end(WaitTimers), before));
  }
  // Set by the first failure; it is still 1 after all four.
  EXPECT_EQ(ErrorFlag, 1);
}

TEST_F(WaitTimersTest, BusyWaitUsesTimerElevenAndResetsTheFrameTime) {
  // Delay arms timer 11 at start + 25 ms and spins until it is over, leaving the clock strictly
  // past that deadline and FrameDelta at 0.
  FrameDelta = 3;
  uint32_t start = qzSystem::TimeGetTime();
  qzSystem::Delay(25);
  EXPECT_GT(qzSystem::TimeGetTime(), start + 25);
  EXPECT_EQ(WaitTimers[11], start + 25);
  EXPECT_EQ(qzSystem::IsWaitOver(11), 1);
  EXPECT_EQ(FrameDelta, 0.0f);
}

// MicrosToNextFrame is 16666 minus the time since the last frame, floored at 0; for example, 666
// after 16000 µs. Waking after that many µs must find the gate open. lastFrameTick is restored so
// every case measures from the same frame.
TEST_F(FrameGate, TimeToNextFrameIsWhatTheGateStillWants) {
  hl::AdvanceMs(20);
  ASSERT_EQ(qzSystem::WaitFrame(), 1);
  struct Case {
    int64_t sinceFrameUs;
    int64_t expectedUs;
  };
  const Case cases[] = {
      {0, 16666}, {1, 16665}, {16000, 666}, {16665, 1}, {16666, 0}, {50000, 0},
  };
  const int64_t frameAt = hl::NowMicros();
  for (const Case& c : cases) {
    hl::SetNowMicros(frameAt + c.sinceFrameUs);
    const int64_t left = qzSystem::MicrosToNextFrame();
    EXPECT_EQ(left, c.expectedUs) << "after " << c.sinceFrameUs << " us";
    // Waking exactly then finds the gate open, never still shut.
    hl::SetNowMicros(frameAt + c.sinceFrameUs + left);
    const int64_t saved = FrameTimer.lastFrameTick;
    EXPECT_EQ(qzSystem::WaitFrame(), 1) << "after " << c.sinceFrameUs << " us";
    FrameTimer.lastFrameTick = saved;
  }
  qzSystem::SetFrameLimiter(0);
  hl::SetNowMicros(frameAt);
  EXPECT_EQ(qzSystem::MicrosToNextFrame(), 0) << "an open gate never waits";
}

TEST(WaitMessageFor, EndsAtTheDeadlineOrAtTheFirstMessage) {
  hl::ResetAll();
  const int64_t start = hl::NowMicros();
  // With no messages, the wait moves the virtual clock exactly to its deadline and returns false.
  EXPECT_FALSE(plat::WaitMessageFor(5500));
  EXPECT_EQ(hl::NowMicros() - start, 5500) << "the clock moved to the deadline, not past it";
  int calls = 0;
  // The idle driver adds 1 ms per idle step and posts a key on the third step, so the wait ends
  // true after 3000 µs.
  hl::SetIdleDriver([&] {
    hl::AdvanceMs(1);
    if (++calls == 3) plat::PostMessage({plat::Msg::KeyDown, 'A', 0});
  });
  const int64_t before = hl::NowMicros();
  EXPECT_TRUE(plat::WaitMessageFor(100000));
  EXPECT_EQ(hl::NowMicros() - before, 3000) << "the message ended the wait";
  hl::SetIdleDriver(nullptr);
}

// The main loop between frames: it waits for the next message or the frame's
// due time instead of turning round and round.
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/program.h"
#include "platform/headless.h"
#include "program_reset.h"

namespace hl = plat::headless;
using plat::Msg;

namespace {

struct LoopCounts {
  int frames = 0;
  int emptyPeeks = 0;
};

// Starts the program, presses `key` on the title, lets the scene it leads
// to run for one virtual second, then counts frames and idle turns.
LoopCounts RunOneSecondAfter(int key, bool pause) {
  ResetProgramState();
  LoopCounts counts;
  int64_t measureFrom = -1, measureTo = -1;
  int64_t lastTick = -1;
  int peeksAtStart = 0;
  int step = 0;
  hl::SetIdleDriver([&] {
    const int64_t now = hl::NowMicros();
    if (step == 0 && now >= 200000) {
      plat::PostMessage({Msg::KeyDown, static_cast<uint32_t>(key), 0});
      step = 1;
      return;
    }
    if (step == 1 && now >= 250000) {
      plat::PostMessage({Msg::KeyUp, static_cast<uint32_t>(key), 0});
      if (pause) plat::PostMessage({Msg::KeyDown, 'S', 0});
      step = 2;
      return;
    }
    if (step == 2 && now >= 1000000) {
      measureFrom = now;
      measureTo = now + 1000000;
      peeksAtStart = hl::EmptyPeeks();
      lastTick = FrameTimer.lastFrameTick;
      step = 3;
    }
    if (step == 3) {
      if (FrameTimer.lastFrameTick != lastTick) {
        lastTick = FrameTimer.lastFrameTick;
        ++counts.frames;
      }
      if (now >= measureTo) {
        counts.emptyPeeks = hl::EmptyPeeks() - peeksAtStart;
        plat::PostMessage({Msg::Close, 0, 0});
        step = 4;
        return;
      }
    }
    // Fine steps, so that a wait ends close to its deadline.
    hl::AdvanceMicros(100);
  });
  WinMain("", 1);
  hl::SetIdleDriver(nullptr);
  return counts;
}

}  // namespace

TEST(IdleWait, LoopSleepsBetweenFramesAtTheSameFrameRate) {
  struct Case {
    const char* what;
    int key;
    bool pause;
  };
  const Case cases[] = {
      {"title", 0, false},
      {"stage", 'R', false},
      {"paused stage", 'R', true},
  };
  for (const Case& c : cases) {
    LoopCounts counts = RunOneSecondAfter(c.key, c.pause);
    // The gate still admits sixty frames a second; the menus sleep inside
    // their frame, so they run fewer.
    if (c.key == 'R') EXPECT_GE(counts.frames, 59) << c.what;
    else EXPECT_GE(counts.frames, 40) << c.what;
    // A loop that spins finds the queue empty at every step of the clock;
    // one that waits, about twice a frame.
    EXPECT_LE(counts.emptyPeeks, 3 * counts.frames) << c.what;
  }
}

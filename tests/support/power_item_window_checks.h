// A stage's power-item windows: the item is offered on both bounds of each
// window and inside it, and not just outside it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/stage_clock.h"
#include "player/power_item.h"
#include "stages/common/stage_road.h"

struct PowerItemWindowBounds {
  float lo, hi;
};

inline void ExpectPowerItemWindows(const StageDef& stage, std::initializer_list<PowerItemWindowBounds> windows) {
  struct Case {
    float clock;
    bool spawns;
  };
  for (const PowerItemWindowBounds& w : windows) {
    SCOPED_TRACE(::testing::Message() << "window " << w.lo << " to " << w.hi);
    for (const Case& c : {Case{w.lo - 0.01f, false}, Case{w.lo, true}, Case{(w.lo + w.hi) / 2, true},
                          Case{w.hi, true}, Case{w.hi + 0.01f, false}}) {
      PowerItem_Park();
      StageClock = c.clock;
      stage.powerItemWindows();
      EXPECT_EQ(PowerItem.active, c.spawns ? 1 : 0) << "clock " << c.clock;
    }
  }
}

// A stage's power-item windows: the item is offered on both bounds of each
// window and inside it, and not just outside it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/stage_clock.h"
#include "player/power_item.h"
#include "stages/common/stage_road.h"

// Whether one run of the power-item windows at `clock` offers the item.
struct PowerItemAt {
  float clock;
  bool spawns;
};

inline void ExpectPowerItemAt(void (*powerItemWindows)(), std::initializer_list<PowerItemAt> cases) {
  for (const PowerItemAt& c : cases) {
    PowerItem_Park();
    StageClock = c.clock;
    powerItemWindows();
    EXPECT_EQ(PowerItem.active, c.spawns ? 1 : 0) << "clock " << c.clock;
  }
}

struct PowerItemWindowBounds {
  float lo, hi;
};

inline void ExpectPowerItemWindows(const StageDef& stage, std::initializer_list<PowerItemWindowBounds> windows) {
  for (const PowerItemWindowBounds& w : windows) {
    SCOPED_TRACE(::testing::Message() << "window " << w.lo << " to " << w.hi);
    ExpectPowerItemAt(stage.powerItemWindows, {{w.lo - 0.01f, false},
                                               {w.lo, true},
                                               {(w.lo + w.hi) / 2, true},
                                               {w.hi, true},
                                               {w.hi + 0.01f, false}});
  }
}

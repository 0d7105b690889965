// Shared by the 800x600 and 640x480 test programs: a flying fragment that
// crosses a screen limit is parked, one short of it flies on.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/qz_system.h"
#include "player/ship_debris.h"

struct FragmentEdgeCase {
  float x, y, angle;
  bool parked;
};

inline void ExpectFragmentsParkedAtTheEdges(std::initializer_list<FragmentEdgeCase> cases) {
  for (const FragmentEdgeCase& c : cases) {
    DebrisFragments_Park();
    DebrisFragment& f = DebrisFragments[70];
    f.launched = 1;
    f.x = c.x;
    f.y = c.y;
    f.angle = c.angle;
    f.speed = 280.0f;
    FrameDelta = 0.04f;  // 11.2 pixels
    Debris_Move();
    EXPECT_EQ(f.launched, c.parked ? 0 : 1) << c.x << "," << c.y;
    if (c.parked) {
      EXPECT_EQ(f.x, -500.0f) << c.x << "," << c.y;
      EXPECT_EQ(f.y, 2550.0f) << c.x << "," << c.y;
    } else {
      EXPECT_NE(f.x + f.y, c.x + c.y) << "flew on";
    }
  }
}

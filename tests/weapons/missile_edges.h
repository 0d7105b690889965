// A missile retires once it leaves the playing field of the running layout:
// checked from both test programs.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "player/homing_missiles.h"

namespace weapons {

// Missile 2 of the Szak6R swarm's stream 0, standing at (x, y) with its
// curve over and no lock: moved straight along heading 0 by 10 pixels.
inline void CheckMissileEdges(int fieldLeft, int fieldRight, int height) {
  const float l = static_cast<float>(fieldLeft), r = static_cast<float>(fieldRight),
              h = static_cast<float>(height);
  const struct {
    float x, y;
    bool flies;
  } cases[] = {
      {l - 30, 300, true}, {l - 30.1f, 300, false}, {r - 10, 300, true}, {r - 9.9f, 300, false},
  };
  for (const auto& c : cases) {
    HomingMissiles_ParkAll();
    HomingMissile& m = Szak6RMissiles[0][2];
    m = HomingMissile{c.x, c.y, 1, 0, 0, 0, 100};
    MissileSzak6R_Update();
    EXPECT_EQ(m.active, c.flies ? 1 : 0) << "from " << c.x << "," << c.y;
  }
  // Straight down (pi/2): 16 pixels a frame without a lock.
  const struct {
    float y;
    bool flies;
  } vertical[] = {{h - 16, true}, {h - 15.9f, false}};
  for (const auto& c : vertical) {
    HomingMissiles_ParkAll();
    HomingMissile& m = Szak6RMissiles[0][2];
    m = HomingMissile{300, c.y, 1, 0, 0, 1.5707964f, 100};
    MissileSzak6R_Update();
    EXPECT_EQ(m.active, c.flies ? 1 : 0) << "from y " << c.y;
  }
  // Straight up: the top edge is 20 pixels above the screen on both.
  for (const auto& c : {std::pair{-4.0f, true}, std::pair{-4.1f, false}}) {
    HomingMissiles_ParkAll();
    HomingMissile& m = Szak6RMissiles[0][2];
    m = HomingMissile{300, c.first, 1, 0, 0, -1.5707964f, 100};
    MissileSzak6R_Update();
    EXPECT_EQ(m.active, c.second ? 1 : 0) << "from y " << c.first;
  }
}

}  // namespace weapons

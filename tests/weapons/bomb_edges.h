// A fragment leaves the screen once its corner passes the screen's right or
// bottom edge, or 80 pixels beyond the left or top: the edges of the running
// layout, checked from both test programs.
#pragma once
#include <gtest/gtest.h>

#include "player/bomb.h"

namespace weapons {

// One step from (x0, y0) along the ring heading of fragment `index`.
struct FragmentEdgeCase {
  int index;
  int x0, y0;
  bool flies;
};

inline void CheckFragmentEdges(int width, int height) {
  // Ring headings 7 (+39, +3), 9 (+9, +38), 2 (-39, -3) and 4 (-9, -38).
  const FragmentEdgeCase cases[] = {
      {7, width - 39, 300, true},  {7, width - 38, 300, false},   {9, 300, height - 38, true},
      {9, 300, height - 37, false}, {2, -41, 300, true},           {2, -42, 300, false},
      {4, 300, -42, true},          {4, 300, -43, false},
  };
  for (const FragmentEdgeCase& c : cases) {
    BombFragments_Park();
    BombFragment_Launch(c.index);
    BombFragment& f = BombFragments[c.index];
    f.x = c.x0;
    f.y = c.y0;
    Bomb_Update();
    EXPECT_EQ(f.active, c.flies ? 1 : 0) << "fragment " << c.index << " from " << c.x0 << "," << c.y0;
    if (!c.flies) {
      EXPECT_EQ(f.x, -500);
      EXPECT_EQ(f.y, 500);
    }
  }
}

}  // namespace weapons

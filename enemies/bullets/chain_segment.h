// One segment of a step chain: a glowing piece that leaves the boss and
// walks a path of whole-pixel steps.
#pragma once

struct ChainSegment {
  int x, y;         // top-left corner of the picture, screen pixels
  float pathTimer;  // time since launch in path units; picks the band
  int active;       // 1 while the segment flies
};

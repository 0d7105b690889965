// One segment of a curling whip: seven of them leave the owner's muzzle
// together and curl away as one group.
#pragma once

struct WhipSegment {
  float x, y;            // top-left corner of the 30x30 picture, screen pixels
  float driftX, driftY;  // pixels per second, applied on the next move
  float heading;         // radians; 0 points right, pi/2 down
  float speed;           // pixels per second along (or against) the heading
  float turnTimer;       // the segment turns while this lies within 0..limit
  int active;            // 1 while the segment flies
};

// The ship's explosion: 80 fragments thrown out in five rings of 16 over the
// 50 frames of the death sequence.
#pragma once

struct DebrisFragment {
  float x, y;    // top-left of the fragment's 60x60 cell
  float dx, dy;  // aim vector taken at launch
  float angle;   // radians, direction of flight
  float speed;   // pixels per second
  int launched;  // 1 while the fragment flies
  int animColumn, animRow;
  int animCounter;
  int waveTimer;  // frames since the death sequence began
};

constexpr int DebrisFragmentCount = 80;
constexpr int DebrisWaveSize = 16;
// The frame of the death sequence on which the ship is whole again.
constexpr int DebrisSequenceFrames = 50;
extern DebrisFragment DebrisFragments[DebrisFragmentCount];

// Every fragment back to rest: x -500, y 2550, angle -3 degrees, the rest 0.
void DebrisFragments_Park();

// One frame of the death sequence, in this order.
void Debris_Launch();
void Debris_Draw();
void Debris_Move();

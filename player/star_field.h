// The star field: streaks falling down the field behind the ship at random
// speeds, starting again above the top when they leave the bottom.
#pragma once

struct StarSpeck {
  int kind;  // which of the seven streak pictures, 0 to 6
  float x, y;
  float vx;  // sideways pixels per second, used once and cleared
  float vy;  // falling pixels per second
};

constexpr int StarSpeckCount = 100;
constexpr int StarKinds = 7;
extern StarSpeck Starfield[StarSpeckCount];

// Draws every speck, then moves it one frame; a speck that fell past the
// bottom starts again above the top at base + R % range pixels per second
// (range above 0).
void Starfield_Update(int range, int base);
// Every speck at a new random place and kind, falling at 100 to 199 pixels
// per second until it first starts again at the top; the per-stage reset
// calls it.
void Starfield_Scatter();

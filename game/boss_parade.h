// The boss parade: the pictures of eight bosses sent down the playing field
// one after another on a fixed cycle, each entering just above the top and
// leaving at the bottom. A frame would call the three steps once each; no
// scene shows it.
#pragma once

struct ParadeEntry {
  int counter;  // frames of the parade cycle; every entry keeps its own
  float x, y;   // top-left, screen pixels
  float speed;  // falling pixels per second
  int active;   // 1 while on its way down
};

constexpr int ParadeEntryCount = 8;
extern ParadeEntry ParadeEntries[ParadeEntryCount];

// The length of the cycle and the frame of it at which entry k starts.
constexpr int ParadeCycle = 3200;
constexpr int ParadeStartFrame(int k) { return k == 0 ? 10 : 400 * k; }

// Advances the cycle one frame and starts the entries whose frame it is.
void BossParade_Schedule();
// While any entry is active, draws all eight at their places.
void BossParade_Draw();
// Moves the active entries down and parks those below the screen.
void BossParade_Move();
// Every entry parked off the field at the start of its cycle, standing
// still; the per-stage reset calls it.
void BossParade_Park();

// The bomb: eight rings of ten fragments thrown out of the ship over 48
// frames. Every fragment flies straight out at 40 pixels a frame and hits
// every target it touches with the main shot's boxes; the enemy bullet sets
// that watch BombActive let their bullets go while it runs.
#pragma once

struct BombFragment {
  int x, y;     // top-left of the 80x80 fragment picture
  int speed;    // pixels per frame along angle
  int active;   // 1 while the fragment flies
  float angle;  // radians from +x toward +y (screen y grows downward)
};

constexpr int BombFragmentCount = 80;
constexpr int BombRingSize = 10;
// The tick on which a bomb ends and its stock is spent.
constexpr int BombLastTick = 48;
extern BombFragment BombFragments[BombFragmentCount];

// The player's bomb key: starts a bomb in a stage's scene, while no special
// volley and no other bomb runs, one is in stock, the ship is alive and the
// game is not paused. Anywhere else it does nothing. The ordinary fire stops
// until the bomb ends.
void Bomb_Start();

// Every fragment drawn, parked ones too (they lie outside the clip).
void Bomb_Draw();
// One tick of a running bomb: the rings' schedule, the end at tick 48 and
// the empty-stock stop.
void Bomb_Fire();
// Starts fragment i from the ship unless it already flies.
void BombFragment_Launch(int i);
// Every flying fragment moves one step, leaves the screen or tests its
// point against every target. Runs whether or not a bomb runs, so the
// fragments of an ended bomb fly on and keep hitting.
void Bomb_Update();

// The per-stage reset: every fragment free at (-500, 500), speed 0, angle
// -3 degrees.
void BombFragments_Park();

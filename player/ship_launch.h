// The ship's launch: a large picture of the ship rising from the bottom of
// the screen, one sequence per ship type. Nothing in the game starts it.
#pragma once

struct ShipLaunchSequence {
  int counter;  // frames drawn since the sequence began
  float x, y;   // top-left of the launch picture
  int done;     // 1 once the picture has left through the top
};

// One sequence per ship type: index 0 for type 1, index 1 for type 2.
constexpr int ShipLaunchTypes = 2;
extern ShipLaunchSequence ShipLaunches[ShipLaunchTypes];

// Both sequences back to their start: x -500, y 2550, counter 0, not done.
void ShipLaunches_Park();
// One frame of the sequence of the current ship type, until it is done: draws
// the picture, holds it at the bottom for ten frames, then lifts it, faster
// from the 180th frame. Once the picture passes y 50 the ship stands at its
// launch place.
void ShipLaunch_Draw();

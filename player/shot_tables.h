// The ship's ordinary shots: the main and the sub weapon keep a fixed table
// of 78 shots each, in three bands of 26 (straight up, up and left, up and
// right). The cadences start them, the collision pass flies them.
#pragma once

struct PlayerShot {
  int x, y;    // top-left of the shot picture, pixels
  int dx;      // sideways step per frame of the side bands
  int dy;      // upward step per frame
  int active;  // 1 while the shot flies
};

constexpr int PlayerShotCount = 78;
constexpr int ShotBandSize = 26;
constexpr int LeftBandStart = ShotBandSize;
constexpr int RightBandStart = 2 * ShotBandSize;
// A shot whose top edge rises above this line has left the field.
constexpr int ShotTopLimit = -60;

extern PlayerShot MainShots[PlayerShotCount];
extern PlayerShot SubShots[PlayerShotCount];
// Raised when a straight shot starts; the next picture shows the weapon's
// muzzle flash once and lowers it.
extern int MainShotFired, SubShotFired;

// Every shot of both tables at rest: sub shots, then main shots, inactive
// at (-500, 500); each keeps its steps.
void PlayerShots_Park();

// One frame of flight of the shot in `slot` of its table, if it flies: up by
// its step, sideways for the side bands. It is retired once it is above the
// field but keeps the position it reached. Returns whether the shot flew, in
// which case it is to be tested for hits at its new place in this frame,
// even when it was just retired.
bool PlayerShot_Fly(PlayerShot& shot, int slot);

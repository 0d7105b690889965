// The special volley's shots: 200 in four groups of 50 whose paths sweep out
// sideways from the ship and curve upward.
#pragma once

struct VolleyShot {
  int x, y;         // pixels
  float pathClock;  // time along the group's path; 0 in every free slot
  int active;       // 1 while the shot flies
};

constexpr int VolleyShotCount = 200;
constexpr int VolleyGroupSize = 50;
extern VolleyShot VolleyShots[VolleyShotCount];

// Every volley shot at rest: inactive at (-500, 500) with its path clock 0.
void VolleyShots_Park();

/*
 * Player_FireVolley advances the shared VolleyCounter by one each call. On every third count it
 * starts one slot in each of the four volley groups through VolleyShot_Spawn. At count 147 it ends
 * the volley and turns main and sub fire back on.
 */
#include "player/volley_fire.h"

#include "player/player_state.h"
#include "player/shot_volley_table.h"

namespace {

constexpr int kVolleyFrames = 147;
constexpr int kVolleyEvery = 3;
// Groups A and C leave from the ship's left, B and D from its right.
constexpr int kLeftMuzzle = 12, kRightMuzzle = 28, kMuzzleDown = 10;

void StartShot(int slot, int sx, int sy, int muzzleX) {
  VolleyShot& shot = VolleyShots[slot];
  if (shot.active != 0) return;
  shot.active = 1;
  shot.x = sx + muzzleX;
  shot.y = sy + kMuzzleDown;
}

}  // namespace

void VolleyShot_Spawn(int a, int b, int c, int d) {
  const int sx = static_cast<int>(PlayerX), sy = static_cast<int>(PlayerY);
  StartShot(a, sx, sy, kLeftMuzzle);
  StartShot(b, sx, sy, kRightMuzzle);
  StartShot(c, sx, sy, kLeftMuzzle);
  StartShot(d, sx, sy, kRightMuzzle);
}

void Player_FireVolley() {
  VolleyCounter += 1;
  // Slot 0 of each group is never started.
  if (VolleyCounter % kVolleyEvery == 0) {
    // Example: counter 6 gives k = 2, so slots 2, 52, 102 and 152 start; at counter 147, k is 49,
    // the last spawn.
    const int k = VolleyCounter / kVolleyEvery;
    if (k >= 1 && k < VolleyGroupSize)
      VolleyShot_Spawn(k, VolleyGroupSize + k, 2 * VolleyGroupSize + k, 3 * VolleyGroupSize + k);
  }
  if (VolleyCounter == kVolleyFrames) {
    VolleyCounter = 0;
    VolleyActive = 0;
    BombActive = 0;
    MainFireEnabled = 1;
    SubFireEnabled = 1;
  }
}

/*
 * Keeps both shot tables and their flash flags; parking clears only position and activity, and
 * flying moves one shot by its slot's band.
 */
#include "player/shot_tables.h"

PlayerShot MainShots[PlayerShotCount];
PlayerShot SubShots[PlayerShotCount];
int MainShotFired, SubShotFired;

namespace {

constexpr int kParkX = -500, kParkY = 500;

void Park(PlayerShot (&table)[PlayerShotCount]) {
  for (PlayerShot& s : table) {
    s.x = kParkX;
    s.y = kParkY;
    s.active = 0;
  }
}

}  // namespace

void PlayerShots_Park() {
  Park(SubShots);
  Park(MainShots);
}

bool PlayerShot_Fly(PlayerShot& shot, int slot) {
  if (shot.active == 0) return false;
  shot.y -= shot.dy;
  // Slots 0 to 25 only climb; 26 to 51 also move left by dx, and 52 to 77 move right.
  if (slot >= RightBandStart)
    shot.x += shot.dx;
  else if (slot >= LeftBandStart)
    shot.x -= shot.dx;
  if (shot.y < ShotTopLimit) shot.active = 0;
  return true;
}

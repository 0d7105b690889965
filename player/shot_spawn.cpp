// Starting the ordinary shots: the cadences name a straight slot and its two
// side slots; each slot that is free starts at the ship's nose.
#include "engine/qz_sound.h"
#include "game/sprite_assets.h"
#include "player/player_fire.h"
#include "player/player_state.h"
#include "player/shot_tables.h"

namespace {

// Shots leave this far above the ship's top-left corner.
constexpr int kNoseRise = 38;
constexpr int kClimbStep = 10;

struct Weapon {
  PlayerShot* table;
  int* fired;
  int sideOffset;  // how far the side shots start beside the straight one
  int sideStep;    // their sideways step per frame
};

void Start(PlayerShot& shot, int x, int y) {
  shot.active = 1;
  shot.x = x;
  shot.y = y;
  shot.dy = kClimbStep;
}

void Spawn(const Weapon& w, int straight, int left, int right) {
  const int sx = static_cast<int>(PlayerX), sy = static_cast<int>(PlayerY);
  PlayerShot& centre = w.table[straight];
  // A slot still in flight is left alone; only a fresh straight shot sounds
  // and flashes.
  if (centre.active == 0) {
    Start(centre, sx, sy - kNoseRise);
    *w.fired = 1;
    qzSound::Play(ShotSound, -1);
  }
  if (SideShots != 1) return;
  PlayerShot& l = w.table[left];
  if (l.active == 0) {
    Start(l, sx - w.sideOffset, sy - kNoseRise);
    l.dx = w.sideStep;
  }
  PlayerShot& r = w.table[right];
  if (r.active == 0) {
    Start(r, sx + w.sideOffset, sy - kNoseRise);
    r.dx = w.sideStep;
  }
}

}  // namespace

void MainShot_Spawn(int straight, int left, int right) {
  Spawn({MainShots, &MainShotFired, 15, 2}, straight, left, right);
}

void SubShot_Spawn(int straight, int left, int right) {
  Spawn({SubShots, &SubShotFired, 30, 3}, straight, left, right);
}

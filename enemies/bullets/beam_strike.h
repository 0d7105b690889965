// The BeamStrike kind of the bosses: a tall beam strikes straight down from
// a fixed point below the boss. Only the strike itself can kill the ship;
// the beam then stands where it struck for a flash of four pictures, and the
// next strike comes once the flash has ended, so a strike called on every
// frame comes every fifth frame.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"

struct BeamStrikeRecord {
  int flashFrame;  // 1 to 4 while the flash shows, 0 once it has ended
  float x, y;      // top-left of the beam picture
  int active;      // from the strike to the end of its flash
};

constexpr int BeamStrikeFlashSteps = 4;

// Where the ship dies at a strike, from the ship's corner to the beam's:
// between 30 left and 60 right of the beam's left edge, and between 30
// above and 220 below its top edge.
constexpr ShipBox BeamStrikeShipBox{-60, 30, -220, 30};

struct BeamStrikeSet {
  BeamStrikeRecord* record;
  BulletOwner owner;   // the strike point is read from its corner
  float strikeX, strikeY;
  const int* picture;  // a SpriteAssets number: a strip of four cells
  int cellWidth, cellHeight;
};

// The strike: nothing while the beam flashes; otherwise it stands at the
// strike point and the ship inside its box dies.
void BeamStrike_Move(const BeamStrikeSet& set);
// One flash step, drawn additively; the step after the last ends the beam
// without a picture.
void BeamStrike_Draw(const BeamStrikeSet& set);
// Parked and idle, with a random flash step of 0 to 9, which only shapes the
// first strike's flash.
void BeamStrike_Park(const BeamStrikeSet& set);

#define ZV_BEAM_STRIKE_DECLARE(set)    \
  extern BeamStrikeRecord set;         \
  extern const BeamStrikeSet set##Set; \
  void set##_Move();                   \
  void set##_Draw();                   \
  void set##_Park();
#define ZV_BEAM_STRIKE_OPERATIONS(set)                   \
  void set##_Move() { BeamStrike_Move(set##Set); }       \
  void set##_Draw() { BeamStrike_Draw(set##Set); }       \
  void set##_Park() { BeamStrike_Park(set##Set); }

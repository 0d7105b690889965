// The StraightShot kind: one falling 16x16 shot per owner slot, launched at
// a fixed offset from the enemy, falling straight down or drifting sideways.
// A set is a row of these constants over its own table of records; record i
// is the bullet of the owner's slot i.
#pragma once

#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"
#include "enemies/bullets/bullet_owner.h"

enum class Drift { None = 0, Left = -1, Right = 1 };

struct StraightShotSet {
  ShotRecord* records;
  int count;
  BulletOwner owner;  // record i leaves from the owner's slot i
  const int* picture;  // a SpriteAssets number, read when drawn
  int cells;           // 1: a still picture; more: an animated strip
  float offsetX, offsetY;
  // Falling speed fallSpeed + R(fallRandom); no draw when fallRandom is 0.
  float fallSpeed;
  int fallRandom;
  float driftSpeed;
  Drift drift;
  bool bombClear;  // the bomb frees every record while it runs
  ShipBox box;
  ShotAnimStart animStart;
};

// Builds a set's row; the record table and the owner table have the same
// number of slots.
template <int N>
constexpr StraightShotSet StraightShotRow(ShotRecord (&records)[N], EnemyRecord (&owner)[N],
                                          const int* picture, int cells, float offsetX, float offsetY,
                                          float fallSpeed, int fallRandom, float driftSpeed, Drift drift,
                                          bool bombClear, float boxTop, ShotAnimStart animStart) {
  return {records,   N,          FamilyOwner(owner), picture, cells,     offsetX, offsetY,
          fallSpeed, fallRandom, driftSpeed, drift,   bombClear, {14, 30, boxTop, 30}, animStart};
}

// Launches every free record from its owner slot's present position.
void StraightShot_Fire(const StraightShotSet& set);
// Moves the flying records, frees those out of bounds (or all of them while
// the bomb runs, in a set with bomb clear), and tests the ship.
void StraightShot_Move(const StraightShotSet& set);
// Draws the flying records with the additive blend.
void StraightShot_Draw(const StraightShotSet& set);
// The per-stage reset of the set's records.
void StraightShot_Park(const StraightShotSet& set);

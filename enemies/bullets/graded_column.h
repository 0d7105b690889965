// The GradedColumn kind: each owner slot drops a group of 5 shots at once,
// bullet j falling at 140 + 20j pixels per second, so that the group strings
// out into a line: straight down, drifting sideways, or slanted at 45
// degrees when every bullet's sideways speed equals its falling speed.
// Records 5i to 5i + 4 are the group of owner slot i.
#pragma once

#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"
#include "enemies/bullets/bullet_owner.h"

constexpr int GradedColumnGroup = 5;

struct GradedColumnSet {
  ShotRecord* records;
  int slots;  // owner slots; the set holds 5 records per slot
  BulletOwner owner;
  const int* picture;  // a SpriteAssets number, read when drawn
  int cellLeft, cellWidth;  // the picture's cell, 30 pixels tall
  float offsetX, offsetY;
  // Sideways speed: `drift` for every bullet, or, with `slant` +1 or -1,
  // slant times the bullet's falling speed.
  float drift;
  int slant;
  float topMargin;  // freed once y + topMargin < 0
  ShipBox box;
};

// Builds a set's row; the record table holds 5 records per owner slot.
template <int N>
constexpr GradedColumnSet GradedColumnRow(ShotRecord (&records)[GradedColumnGroup * N],
                                          EnemyRecord (&owner)[N], const int* picture, int cellLeft,
                                          int cellWidth, float offsetX, float offsetY, float drift, int slant,
                                          float topMargin, float boxLeft) {
  return {records, N, FamilyOwner(owner), picture, cellLeft, cellWidth, offsetX, offsetY, drift, slant, topMargin,
          {boxLeft, 30, 10, 30}};
}

// Falling speed of bullet j of a group.
constexpr float GradedColumn_FallSpeed(int j) { return 140.0f + 20.0f * static_cast<float>(j); }

// Launches every free record from its owner slot's present position.
void GradedColumn_Fire(const GradedColumnSet& set);
// Moves the flying records, frees those out of bounds or all of them while
// the bomb runs, and tests the ship.
void GradedColumn_Move(const GradedColumnSet& set);
// Draws the flying records with the additive blend.
void GradedColumn_Draw(const GradedColumnSet& set);
// The per-stage reset: every record free and still.
void GradedColumn_Park(const GradedColumnSet& set);

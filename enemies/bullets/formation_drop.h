// The FormationDrop kind: a block of 4 or 6 shots standing in a fixed
// formation around a single enemy that has stopped, falling together while
// some of them drift sideways, so that the block opens (or closes) as it
// falls. Record j always takes position j of the block.
#pragma once

#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"
#include "enemies/bullets/bullet_owner.h"

// A block: each record's position from the owner's top-left corner and its
// sideways drift (pixels per second, + to the right).
struct FormationBlock {
  int count;
  float offsetX[6], offsetY[6];
  float drift[6];
};

struct FormationDropSet {
  ShotRecord* records;
  BulletOwner owner;  // the single enemy
  const FormationBlock* block;
  float fallSpeed;
  const int* picture;  // a SpriteAssets number, read when drawn
  int cells;           // cells of 20x20 in the animated strip
  DropBlit blit;
  bool bombClear;
  ShipBox box;
};

// Starts every free record; each start puts the whole block, falling shots
// included, back at its places around the owner.
void FormationDrop_Fire(const FormationDropSet& set);
// Falls the flying records; every flying record also drifts every record
// that has a drift, so a full block spreads faster than a thinned one.
void FormationDrop_Move(const FormationDropSet& set);
// Draws every record, free or not, stepping its animation cell.
void FormationDrop_Draw(const FormationDropSet& set);
// The per-stage reset: every record free and still, at a random cell 0 to 9.
void FormationDrop_Park(const FormationDropSet& set);

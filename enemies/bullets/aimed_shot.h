// The AimedShot kind: one aimed bullet per owner slot, launched from a fixed
// offset of the enemy toward the ship at a random speed, then flying
// straight. A set is a row of these constants over its own records; record i
// is the bullet of the owner's slot i.
#pragma once

#include "enemies/bullets/aiming.h"
#include "enemies/bullets/bullet_owner.h"

// How an aimed set's bullet looks: one rotated cell turned toward its
// heading, or an additive strip of square cells.
struct AimedLook {
  const int* picture;  // a SpriteAssets number, read when drawn
  int size;            // the cell's width and height
  int cells;           // 1: rotated still picture; more: additive strip
};

// Where an aimed set frees its bullets: beyond x + edge < 0, x > right,
// y + edge < 0 or y below the field.
struct AimedBounds {
  float edge;
  float right;
};

struct AimedShotSet {
  AimedShotRecord* records;
  int count;
  BulletOwner owner;  // record i leaves from the owner's slot i
  float offsetX, offsetY;
  float speed;      // speed + R(speedRandom) pixels per second; no draw when 0
  int speedRandom;
  float aimK;       // aims for (PlayerX + aimK, PlayerY + aimK)
  AimedLook look;
  AimedBounds bounds;
  ShipBox box;
  AimedParkRule park;
};

template <int N>
constexpr AimedShotSet AimedShotRow(AimedShotRecord (&records)[N], EnemyRecord (&owner)[N], float offsetX,
                                    float offsetY, float speed, int speedRandom, float aimK, AimedLook look,
                                    AimedBounds bounds, ShipBox box, AimedParkRule park) {
  return {records, N, FamilyOwner(owner), offsetX, offsetY, speed, speedRandom, aimK, look, bounds, box, park};
}

// Launches every free record from its owner slot's present position, aimed
// at the ship.
void AimedShot_Fire(const AimedShotSet& set);
// Flies the active records, frees those out of bounds (every record while
// the bomb runs) and tests the ship.
void AimedShot_Move(const AimedShotSet& set);
// Draws the flying records.
void AimedShot_Draw(const AimedShotSet& set);
void AimedShot_Park(const AimedShotSet& set);

// Shared by the aimed kinds: whether a position lies beyond the bounds
// (a position on a bound stays), and one drawn frame of a record in its look.
bool Aimed_OutOfBounds(const AimedShotRecord& r, const AimedBounds& bounds);
void Aimed_DrawLook(AimedShotRecord& r, const AimedLook& look);

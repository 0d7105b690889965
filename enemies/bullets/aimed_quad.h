// The AimedQuad kind: groups of four shots. When the schedule reaches a
// group's tick its four shots appear at four fixed points of the owner's
// body and fly straight at the ship, each at its own random speed. Unlike
// the other sets, a shot that hits the ship is spent. Records 4g to 4g + 3
// form group g; record 4g + m is member m.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/aimed_shot.h"

constexpr int AimedQuadGroups = 5;
constexpr int AimedQuadMembers = 4;
constexpr int AimedQuadRecords = AimedQuadGroups * AimedQuadMembers;

struct AimedQuadSet {
  AimedShotRecord* records;  // AimedQuadRecords of them
  BulletOwner owner;  // the shots leave from its corner, read at each launch
  int period;
  int ticks[AimedQuadGroups];
  float memberX[AimedQuadMembers], memberY[AimedQuadMembers];  // from the owner's corner
  float speed;      // speed + R(speedRandom) pixels per second, per shot
  int speedRandom;
  float aimK;       // aims for (PlayerX + aimK, PlayerY + aimK)
  AimedBounds bounds;
  ShipBox box;
  const int* picture;  // a SpriteAssets number: one square cell, keyed copy
  int size;
};

// Steps every counter (back to 0 on reaching the period), then starts each
// free record whose group's tick has come; each start places the whole
// group, flying members included.
void AimedQuad_Spawn(const AimedQuadSet& set);
// Flies the active records; every record beyond the bounds (or every one
// while the bomb runs) is freed; a shot in the ship box kills it and is
// freed.
void AimedQuad_Move(const AimedQuadSet& set);
// The flying records only.
void AimedQuad_Draw(const AimedQuadSet& set);
void AimedQuad_Park(const AimedQuadSet& set);

#define ZV_AIMED_QUAD_DECLARE(set)                \
  extern AimedShotRecord set[AimedQuadRecords];   \
  extern const AimedQuadSet set##Set;             \
  void set##_Spawn();                             \
  void set##_Move();                              \
  void set##_Draw();                              \
  void set##_Park();
#define ZV_AIMED_QUAD_OPERATIONS(set)                  \
  void set##_Spawn() { AimedQuad_Spawn(set##Set); }    \
  void set##_Move() { AimedQuad_Move(set##Set); }      \
  void set##_Draw() { AimedQuad_Draw(set##Set); }      \
  void set##_Park() { AimedQuad_Park(set##Set); }

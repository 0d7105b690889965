// The ArmDrop kind of the bosses: large arm pictures leave one fixed point
// of the boss one after another, one every 10 ticks of the set's schedule,
// and fall (in some sets also sideways) with a large hit box. Record k's
// tick is 10 x (k + 1); the counters go back to 10, not 0, on reaching 200,
// so the last record's tick never comes.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"

constexpr int ArmDropRecords = 20;

struct ArmDropSet {
  ShotRecord* records;  // ArmDropRecords of them
  BulletOwner owner;  // the shots leave from its corner, read at each launch
  float launchX, launchY;
  float fallSpeed;
  float sideways;  // px/s, + to the right; 0: straight down
  bool bombClear;
  ShipBox box;
  const int* picture;  // a SpriteAssets number, read when drawn
  int width, height;   // the whole picture, drawn additively
};

// Steps every counter (200 wraps to 10, before the tests), then starts each
// record whose tick has come.
void ArmDrop_Spawn(const ArmDropSet& set);
// Starts record i, if it is free, and places record j at the launch point.
void ArmDrop_Launch(const ArmDropSet& set, int i, int j);
void ArmDrop_Move(const ArmDropSet& set);
// Every record, free ones parked where nothing shows.
void ArmDrop_Draw(const ArmDropSet& set);
void ArmDrop_Park(const ArmDropSet& set);

#define ZV_ARM_DROP_DECLARE(set)          \
  extern ShotRecord set[ArmDropRecords];  \
  extern const ArmDropSet set##Set;       \
  void set##_Spawn();                     \
  void set##_Launch(int i, int j);        \
  void set##_Move();                      \
  void set##_Draw();                      \
  void set##_Park();
#define ZV_ARM_DROP_OPERATIONS(set)                                        \
  void set##_Spawn() { ArmDrop_Spawn(set##Set); }                          \
  void set##_Launch(int i, int j) { ArmDrop_Launch(set##Set, i, j); }      \
  void set##_Move() { ArmDrop_Move(set##Set); }                            \
  void set##_Draw() { ArmDrop_Draw(set##Set); }                            \
  void set##_Park() { ArmDrop_Park(set##Set); }

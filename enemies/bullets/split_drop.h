// The SplitDrop kind of the bosses: a group of 2, 3 or 4 small shots leaves
// one muzzle of the boss together and falls at one speed while the outer
// shots drift apart, opening into lanes below the boss. There is no
// schedule: every free record starts on the next Spawn.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"

constexpr int SplitDropMaxRecords = 4;

struct SplitDropSet {
  ShotRecord* records = nullptr;
  int count = 0;  // 2, 3 or 4
  BulletOwner owner;  // the shots leave from its corner, read at each launch
  float muzzleX, muzzleY;
  float fallSpeed;
  // Drift rates per pass (px/s): with 2 records -a, +a; with 3 -a, 0, +a;
  // with 4 -a, +a, -b, +b.
  float rateA, rateB;
  const int* picture;  // a SpriteAssets number, read when drawn
  bool animated;       // a strip of 16 cells; else one still cell
};

// A set's row over its records, all of which it launches.
template <int Count>
constexpr SplitDropSet SplitDropOver(ShotRecord (&records)[Count], SplitDropSet row) {
  static_assert(Count >= 2 && Count <= SplitDropMaxRecords);
  row.records = records;
  row.count = Count;
  return row;
}

// Every free record starts at the muzzle; flying ones are left alone.
void SplitDrop_Spawn(const SplitDropSet& set);
// One pass per record: every drifting record drifts (free ones too), then
// that record, if flying, falls, leaves below the field or with the bomb,
// and tests the ship.
void SplitDrop_Move(const SplitDropSet& set);
// Every record, free ones parked where nothing shows.
void SplitDrop_Draw(const SplitDropSet& set);
void SplitDrop_Park(const SplitDropSet& set);
// The drift rate of record i of the set.
float SplitDrop_Rate(const SplitDropSet& set, int i);

#define ZV_SPLIT_DROP_DECLARE(set, count) \
  extern ShotRecord set[count];           \
  extern const SplitDropSet set##Set;     \
  void set##_Spawn();                     \
  void set##_Move();                      \
  void set##_Draw();                      \
  void set##_Park();
#define ZV_SPLIT_DROP_OPERATIONS(set)                    \
  void set##_Spawn() { SplitDrop_Spawn(set##Set); }      \
  void set##_Move() { SplitDrop_Move(set##Set); }        \
  void set##_Draw() { SplitDrop_Draw(set##Set); }        \
  void set##_Park() { SplitDrop_Park(set##Set); }

// The DropPair kind: at fixed ticks of a schedule two drops start side by
// side below the owner, one left and one right of a point, and fall
// straight down together; in the drifting variant the two drops of each
// pair move apart sideways as they fall. Records 2p (left) and 2p + 1
// (right) form pair p.
//
// The family sets keep AimedShotRecord and the bosses' sets ShotRecord, so
// the kind is written over the record type and the field that holds the
// falling speed.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"
#include "engine/qz_blend.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

constexpr int DropPairRecords = 20;
constexpr int DropPairPairs = DropPairRecords / 2;
constexpr int DropPairCell = 40;

template <class Record>
struct DropPairSet {
  Record* records;           // DropPairRecords of them
  float Record::*fallField;  // rewritten with fallSpeed on every move
  BulletOwner owner;
  int period;
  const int* ticks;  // the tick of each pair
  float leftX, rightX, launchY;  // from the owner's corner
  float fallSpeed;
  float drift;  // sideways speed of each drop away from its partner; 0 plain
  bool bombClear;
  ShipBox box;
  const int* picture;  // a SpriteAssets number, read when drawn
  int leftCell, rightCell;  // left edges of the two drops' cells
  int cellSize = DropPairCell;  // the cells are square
  // Passes of the additive draw over every record each frame: a set drawn
  // twenty times glows far brighter than one drawn once.
  int drawPasses = 1;
};

// Starts record i of the pair whose left record is `first`, if it is free.
// Both drops' columns are written, so a partner still falling jumps back to
// its launch column, keeping its height.
template <class Record>
void DropPair_FirePair(const DropPairSet<Record>& set, int i, int first) {
  Record& r = set.records[i];
  if (r.active != 0) return;
  r.active = 1;
  set.records[first].x = set.owner.X() + set.leftX;
  set.records[first + 1].x = set.owner.X() + set.rightX;
  r.y = set.owner.Y() + set.launchY;
}

// The schedule: every counter steps (a tick equal to the period never
// comes), then each pair whose tick has come starts, left drop first.
template <class Record>
void DropPair_Fire(const DropPairSet<Record>& set, void (*firePair)(int i, int first)) {
  BulletRules_StepLaunchCounters(set.records, DropPairRecords, set.period);
  for (int p = 0; p < DropPairPairs; ++p)
    for (int i = 2 * p; i <= 2 * p + 1; ++i)
      if (set.records[i].launchCounter == set.ticks[p]) firePair(i, 2 * p);
}

template <class Record>
void DropPair_Move(const DropPairSet<Record>& set) {
  // The drift moves every record, free ones too; a free record stays far
  // below the field and its next start places it again.
  if (set.drift != 0) {
    for (int i = 0; i < DropPairRecords; ++i)
      set.records[i].x += (i % 2 == 0 ? -set.drift : set.drift) * FrameDelta;
  }
  for (int i = 0; i < DropPairRecords; ++i) {
    Record& r = set.records[i];
    if (r.active == 0) continue;
    r.*set.fallField = set.fallSpeed;
    r.y += r.*set.fallField * FrameDelta;
    if (r.y > BottomY(600) || (set.bombClear && BombActive == 1)) BulletRules_Free(r);
    BulletRules_ShipTest(r.x, r.y, set.box);
  }
}

// Every record, free or active: a free one lies parked outside the clip
// rectangle and shows nothing.
template <class Record>
void DropPair_Draw(const DropPairSet<Record>& set) {
  for (int pass = 0; pass < set.drawPasses; ++pass)
    for (int i = 0; i < DropPairRecords; ++i) {
      const Record& r = set.records[i];
      int left = i % 2 == 0 ? set.leftCell : set.rightCell;
      qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, left, 0, left + set.cellSize,
                      set.cellSize);
    }
}

// The bosses' sets keep ShotRecord: parked with a random cell and their
// counters at 0.
inline void DropPair_ParkShots(const DropPairSet<ShotRecord>& set) {
  BossShotRecords_Park(set.records, DropPairRecords);
}

// The named operations of a boss's set whose row is `set##Set` over the
// records `set`.
#define ZV_DROP_PAIR_BOSS_DECLARE(set)                 \
  extern ShotRecord set[DropPairRecords];              \
  extern const DropPairSet<ShotRecord> set##Set;       \
  void set##_Spawn();                                  \
  void set##_FirePair(int i, int first);               \
  void set##_Move();                                   \
  void set##_Draw();                                   \
  void set##_Park();
#define ZV_DROP_PAIR_BOSS_OPERATIONS(set)                                          \
  void set##_FirePair(int i, int first) { DropPair_FirePair(set##Set, i, first); } \
  void set##_Spawn() { DropPair_Fire(set##Set, set##_FirePair); }                  \
  void set##_Move() { DropPair_Move(set##Set); }                                   \
  void set##_Draw() { DropPair_Draw(set##Set); }                                   \
  void set##_Park() { DropPair_ParkShots(set##Set); }

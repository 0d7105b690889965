// The VRow kind of the bosses: volleys of 3, 5 or 7 falling shots leave one
// point below the boss, one above the other in a fixed profile, and each
// column of a volley drifts sideways at its own rate while it falls, so the
// volley opens into a fan or sweeps across the field. Records v*n to
// v*n + n - 1 form volley v; record v*n + k is its column k.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/shot_record.h"

constexpr int VRowMaxColumns = 7;

// How a volley looks: every shot the same cell; column k its own cell of a
// strip of equal cells (firstCell + k x cellStep); or every shot stepping
// through an animated strip of stripCells cells, one cell a draw.
enum class VRowLook { Flat, CellPerColumn, Strip };

struct VRowSet {
  ShotRecord* records = nullptr;
  int volleys, columns;
  BulletOwner owner;  // the shots leave from its corner, read at each launch
  int period;
  const int* ticks;  // one per volley
  float launchX = 0;
  // Sets whose columns start side by side: a launch puts every record of
  // the volley, in flight or not, at its own column's x.
  float columnX[VRowMaxColumns] = {};
  bool xPerColumn = false;
  float rowY[VRowMaxColumns];   // each column's start height below the owner
  float drift[VRowMaxColumns];  // each column's sideways rate per pass, px/s
  float fallSpeed;
  float sideways = 0;  // px/s, besides the drift, in the flying records only
  bool bombClear;
  ShipBox box;
  const int* picture;  // a SpriteAssets number, read when drawn
  int cellSize;        // square cells
  VRowLook look;
  DropBlit blit;
  int firstCell = 0, cellStep = 1;  // CellPerColumn
  int stripCells = 0;               // Strip
};

// A set's row over its records, which must fill its volleys exactly (a
// mismatch does not compile).
template <int Count>
constexpr VRowSet VRowOver(ShotRecord (&records)[Count], VRowSet row) {
  if (Count != row.volleys * row.columns) throw "the records do not fill the volleys";
  row.records = records;
  return row;
}

// Steps every counter (back to 0 on reaching the period, before the tests),
// then starts each record whose volley's tick has come.
void VRow_Spawn(const VRowSet& set);
// Starts record i of the volley whose first record is `first`, if it is
// free; every record of the volley, still falling or not, goes back to its
// column's start height.
void VRow_Launch(const VRowSet& set, int i, int first);
// The drift runs once per column of the volley on every record, free ones
// too; then the flying records fall (and slide, where the set says), leave
// below the field (or with the bomb, where the set says) and test the ship.
void VRow_Move(const VRowSet& set);
// Every record, free ones parked where nothing shows.
void VRow_Draw(const VRowSet& set);
void VRow_Park(const VRowSet& set);

// The named operations of a set whose row is `set##Set` over the records
// `set`.
#define ZV_V_ROW_DECLARE(set, count)            \
  extern ShotRecord set[count];                 \
  extern const VRowSet set##Set;                \
  void set##_Spawn();                           \
  void set##_Launch(int i, int first);          \
  void set##_Move();                            \
  void set##_Draw();                            \
  void set##_Park();
#define ZV_V_ROW_OPERATIONS(set)                                                   \
  void set##_Spawn() { VRow_Spawn(set##Set); }                                     \
  void set##_Launch(int i, int first) { VRow_Launch(set##Set, i, first); }         \
  void set##_Move() { VRow_Move(set##Set); }                                       \
  void set##_Draw() { VRow_Draw(set##Set); }                                       \
  void set##_Park() { VRow_Park(set##Set); }

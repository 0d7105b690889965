// The AimedLine kind: one Fire launches every free record of a line from
// one point of its owner, all on the heading toward the ship, record j of a
// line always at the set's j-th speed, so the line stretches out as it
// flies. A set holds one or more lines of records; line l fires from owner
// slot firstSlot + l.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/aimed_shot.h"

// A line is freed record by record and parked, or all at once, where it
// stands, when its first (slowest) record leaves the bounds.
enum class LineFreeing { PerRecord, WholeLine };

// A sideways slide for the first stretch of a line's flight: each record,
// while its own timer stays within the limit, moves sideways at half its
// speed and down at a tenth of it besides its aimed step. The slide is in
// proportion to each record's speed, so the line stays one straight row.
struct LineDrift {
  float* timers;  // one per record; only a launch clears them
  int side;       // -1 slides left, +1 right
};

// A line drawn as joined strokes instead of pictures: `passes` times a
// frame two random numbers a and b from 0 to 99 are drawn, also while the
// line rests, and while the line's first record flies, segment k joins
// record k to record k + 1 with a pen of firstWidth + k pixels in red
// redBase - a, green greens[k] - b and blue `blue`. Each pass covers the one
// before, so the line flickers; the strokes are not clipped to the field.
struct LineStrokeLook {
  int passes;
  int firstWidth;
  int redBase;
  const int* greens;  // one per segment: perLine - 1
  int blue;
};

struct AimedLineSet {
  AimedShotRecord* records;
  int lines, perLine;
  BulletOwner owner;
  int firstSlot;
  float offsetX, offsetY;
  float aimK;
  float turn;           // radians added to the aimed heading
  const float* speeds;  // perLine speeds, slowest first
  AimedBounds bounds;
  LineFreeing freeing;
  bool bombClear;
  ShipBox box;
  AimedLook look;
  bool drawsEveryRecord;  // free records too, where they lie
  const LineDrift* drift = nullptr;
  const LineStrokeLook* strokes = nullptr;  // drawn as strokes instead of `look`
};

void AimedLine_Fire(const AimedLineSet& set);
// Flies the active records, frees out of bounds (per record, or a line with
// its first record) and tests the ship with the active records.
void AimedLine_Move(const AimedLineSet& set);
void AimedLine_Draw(const AimedLineSet& set);
void AimedLine_Park(const AimedLineSet& set);
// The bosses' lines start a stage with every field at rest, the unused
// launch counter included.
void AimedLine_ParkAll(const AimedLineSet& set);

// The named operations of a boss's set whose row is `set##Set` over the
// records `set`.
#define ZV_AIMED_LINE_BOSS_DECLARE(set, count) \
  extern AimedShotRecord set[count];           \
  extern const AimedLineSet set##Set;          \
  void set##_Spawn();                          \
  void set##_Move();                           \
  void set##_Draw();                           \
  void set##_Park();
#define ZV_AIMED_LINE_BOSS_OPERATIONS(set)            \
  void set##_Spawn() { AimedLine_Fire(set##Set); }    \
  void set##_Move() { AimedLine_Move(set##Set); }     \
  void set##_Draw() { AimedLine_Draw(set##Set); }     \
  void set##_Park() { AimedLine_ParkAll(set##Set); }

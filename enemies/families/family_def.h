// The row of constants that makes an enemy family out of the family template:
// its table, how a slot starts, its explosion, its lock marks and how the
// per-stage reset leaves its records.
#pragma once

#include "enemies/families/enemy_record.h"

// A value written when a slot starts: base + sign * R(mod), where R(mod) is a
// new random number taken modulo mod (no draw when mod is 0). A value left
// unwritten keeps what the slot held, since that family's movement never
// reads it.
struct SpawnValue {
  bool written = false;
  float base = 0;
  int sign = 1;
  int mod = 0;
};
constexpr SpawnValue Fixed(float v) { return {true, v, 1, 0}; }
constexpr SpawnValue PlusRandom(float base, int mod) { return {true, base, 1, mod}; }
constexpr SpawnValue MinusRandom(float base, int mod) { return {true, base, -1, mod}; }

// The values a starting slot receives; the random draws are taken in the
// order x, y, vx, vy.
struct SpawnRule {
  SpawnValue x, y, vx, vy;
  // The slot's spawn counter starts its cycle again when the slot starts.
  bool clearsSpawnCounter = false;
};

// SpawnTick: every slot counts 0 to `cycle`, and slot k is offered a start
// when its count equals tickStep * (k + 1). A cycle of 0: no SpawnTick.
struct SpawnSchedule {
  int cycle = 0;
  int tickStep = 0;
};

enum class PieceBlend { Keyed, Add, Half };
// An 80x80 cell of an explosion strip, or a 40x40 debris cell.
enum class PieceCell { Burst80, Debris40 };
// Main: at the body's corner. Outward: at (x + 20 + a*f, y + 20 + b*f), so the
// piece flies off as the frame f grows. Offset: at (x + a, y + b).
enum class PiecePlace { Main, Outward, Offset };

struct ExplosionPiece {
  const int* picture;  // a SpriteAssets number, read when drawn
  PieceCell cell;
  PieceBlend blend;
  PiecePlace place;
  int a = 0, b = 0;
};

struct PieceList {
  const ExplosionPiece* pieces = nullptr;
  int count = 0;
};
template <int N>
constexpr PieceList Pieces(const ExplosionPiece (&pieces)[N]) {
  return {pieces, N};
}

enum class ExplosionStop { Never, Always, InAdditiveMode };

struct ExplosionDef {
  int frames = 8;  // cells per pass; an explosion plays two passes
  PieceList additive, keyed;
  // A family that does not consult AdditiveEffects draws `additive` always.
  bool consultsAdditive = true;
  ExplosionStop stop = ExplosionStop::Never;
  // The explosion runs only while the slot is active: one freed by leaving
  // the field stops exploding at once.
  bool needsActive = false;
  bool endClearsNoHit = false;
};

// The family's side of the lock-on weapons: one entry per slot.
struct LockMarkDef {
  LockOnTarget* table = nullptr;  // none: the family carries no marks
  int offsetX = 0, offsetY = 0;   // mark corner from the body's corner
  int restX = 0, restY = 0;       // written by a start and an explosion's end
  int moveRestX = 0, moveRestY = 0;  // written when leaving the field frees a mark
  // A slot that left the field frees its mark only when the mark lies
  // outside these limits (the limits count as inside).
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool testsY = false;
  bool resetsOnSpawn = false;
};

// Fields of a parked record that the per-stage reset leaves as they were.
enum ResetKeep : unsigned {
  KeepNothing = 0,
  KeepAngle = 1,
  KeepAnimFrame = 2,
  KeepFireCounters = 8,
};

struct FamilyDef {
  const char* name = nullptr;
  EnemyRecord* table = nullptr;
  int capacity = 0;
  SpawnRule spawn;
  SpawnSchedule schedule;
  float moveParkX = EnemyParkX;  // where leaving the field parks a slot
  ExplosionDef explosion;
  LockMarkDef lock;
  float resetParkY = EnemyParkY;  // where the per-stage reset parks
  unsigned resetKeeps = KeepNothing;
};

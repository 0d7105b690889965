// Short spellings for the parts of the family rows: explosion pieces, the
// rings of eight, and the lock-mark constants the lockable families share.
#pragma once

#include "enemies/families/family_def.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"

namespace family_rows {

inline constexpr const int* Zbak2 = &SpriteAssets::ZBAK2B;
inline constexpr const int* Zbak3 = &SpriteAssets::ZBAK3B;

constexpr PieceBlend Keyed = PieceBlend::Keyed;
constexpr PieceBlend Add = PieceBlend::Add;
constexpr PieceBlend Half = PieceBlend::Half;

// An 80x80 cell at the body's corner.
constexpr ExplosionPiece Cell(const int* picture, PieceBlend blend) {
  return {picture, PieceCell::Burst80, blend, PiecePlace::Main};
}
// An 80x80 cell flying outward.
constexpr ExplosionPiece CellOut(const int* picture, PieceBlend blend, int a, int b) {
  return {picture, PieceCell::Burst80, blend, PiecePlace::Outward, a, b};
}
// An 80x80 cell at a fixed offset from the body's corner.
constexpr ExplosionPiece CellAt(const int* picture, PieceBlend blend, int dx, int dy) {
  return {picture, PieceCell::Burst80, blend, PiecePlace::Offset, dx, dy};
}
// A 40x40 debris cell flying outward.
constexpr ExplosionPiece Debris(PieceBlend blend, int a, int b) {
  return {&SpriteAssets::ZBAK6B, PieceCell::Debris40, blend, PiecePlace::Outward, a, b};
}

// A row with its table, capacity, start values and explosion; the other
// constants start at their defaults and the family's group sets the rest.
template <int N>
constexpr FamilyDef FamilyRow(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, ExplosionDef explosion) {
  FamilyDef f;
  f.name = name;
  f.table = table;
  f.capacity = N;
  f.spawn = spawn;
  f.explosion = explosion;
  return f;
}

// A speed the family's movement never reads is left as it was.
inline constexpr SpawnValue Kept{};
constexpr SpawnRule Spawn(SpawnValue x, SpawnValue y, SpawnValue vx, SpawnValue vy,
                          bool clearsSpawnCounter = false) {
  SpawnRule s;
  s.x = x;
  s.y = y;
  s.vx = vx;
  s.vy = vy;
  s.clearsSpawnCounter = clearsSpawnCounter;
  return s;
}

// An explosion that consults AdditiveEffects: one list of pieces per mode.
constexpr ExplosionDef Explosion(PieceList additive, PieceList keyed, ExplosionStop stop) {
  ExplosionDef e;
  e.additive = additive;
  e.keyed = keyed;
  e.stop = stop;
  return e;
}

// An explosion that draws one list of pieces whatever AdditiveEffects
// holds, never stops the enemy and leaves noHit alone.
constexpr ExplosionDef SameInEveryMode(PieceList pieces) {
  ExplosionDef e;
  e.additive = pieces;
  e.consultsAdditive = false;
  return e;
}

// The one-cell explosions many families share.
inline constexpr ExplosionPiece Zbak2AddCell[] = {Cell(Zbak2, Add)};
inline constexpr ExplosionPiece Zbak2KeyedCell[] = {Cell(Zbak2, Keyed)};

// A fixed run of pieces built by the pattern makers below.
template <int N>
struct PieceArray {
  ExplosionPiece pieces[N];
};
template <int N>
constexpr PieceList Pieces(const PieceArray<N>& a) {
  return {a.pieces, N};
}

// The 5-cell burst: one picture at the corner and at four outward points,
// each cell with its own blend.
constexpr PieceArray<5> Burst5(const int* picture, const PieceBlend (&blends)[5]) {
  constexpr int kOut[4][2] = {{-6, -6}, {6, 2}, {-6, 6}, {1, -6}};
  PieceArray<5> burst{};
  burst.pieces[0] = Cell(picture, blends[0]);
  for (int i = 1; i < 5; ++i) burst.pieces[i] = CellOut(picture, blends[i], kOut[i - 1][0], kOut[i - 1][1]);
  return burst;
}

// The 6-cell burst of ZBAK2B cells: four outward points, the corner, one
// more outward point; the mirrored form flies the other way.
constexpr PieceArray<6> Burst6(const PieceBlend (&blends)[6], bool mirrored) {
  constexpr int kOut[6][2] = {{6, -1}, {6, 6}, {-6, 4}, {2, -6}, {0, 0}, {-6, -6}};
  int sign = mirrored ? -1 : 1;
  PieceArray<6> burst{};
  for (int i = 0; i < 6; ++i)
    burst.pieces[i] = i == 4 ? Cell(Zbak2, blends[i])
                             : CellOut(Zbak2, blends[i], sign * kOut[i][0], sign * kOut[i][1]);
  return burst;
}

// The ring of eight cells spread over a large body, the same on every frame.
constexpr PieceArray<8> Ring8(PieceBlend blend, const int* const (&pictures)[8]) {
  constexpr int kAt[8][2] = {{-25, 35}, {135, 35}, {55, -45}, {55, 115},
                             {-2, -22}, {112, -22}, {-2, 92}, {112, 92}};
  PieceArray<8> ring{};
  for (int i = 0; i < 8; ++i) ring.pieces[i] = CellAt(pictures[i], blend, kAt[i][0], kAt[i][1]);
  return ring;
}

// The path families start a slot at their entry point with their path not
// yet begun; some also start the slot's spawn cycle again.
constexpr SpawnRule EntryPointStart(float x, float y, bool clearsSpawnCounter) {
  return Spawn(Fixed(x), Fixed(y), Fixed(0), Fixed(0), clearsSpawnCounter);
}
// Five slots, offered a start at counts 30, 60, 90, 120 and 150.
inline constexpr SpawnSchedule FiveEvery30{.cycle = 150, .tickStep = 30};

// The lock marks of a family whose marks rest at (290, restY): released by
// the move when they lie outside x minX..maxX and, with testsY, y -70 to
// the field's bottom; x limits and the move's rest x are field positions of
// the 800x600 screen.
constexpr LockMarkDef LockMarks(LockOnTarget* table, int offsetX, int offsetY, int restY, int minX,
                                int maxX, bool testsY, bool resetsOnSpawn) {
  LockMarkDef l;
  l.table = table;
  l.offsetX = offsetX;
  l.offsetY = offsetY;
  l.restX = 290;
  l.restY = restY;
  l.moveRestX = FieldX(370);
  l.moveRestY = restY;
  l.minX = FieldX(minX);
  l.maxX = FieldX(maxX);
  l.minY = -70;
  l.maxY = BottomY(600);
  l.testsY = testsY;
  l.resetsOnSpawn = resetsOnSpawn;
  return l;
}

}  // namespace family_rows

// The families that fly fixed bent paths: the A families enter at the top or
// the bottom edge, the B families at a side. A new enemy starts in each of
// the five slots once per cycle of 151 SpawnTick calls.
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"

using namespace family_rows;

EnemyRecord Szak30A[5];
EnemyRecord Szak31A[5];
EnemyRecord Szak32A[5];
EnemyRecord Szak33A[5];
EnemyRecord Szak30B[5];
EnemyRecord Szak31B[5];
EnemyRecord Szak32B[5];
EnemyRecord Szak33B[5];

namespace {

constexpr ExplosionPiece kCellDebris[] = {Cell(Zbak2, Add),   Debris(Add, -4, -6), Debris(Add, 1, 7),
                                          Debris(Add, 7, -1), Debris(Add, -6, 3),  Debris(Half, -7, -6),
                                          Debris(Half, 5, -8)};
constexpr auto kBurstMirrored = Burst6({Add, Half, Add, Half, Add, Add}, true);
constexpr auto kBurst = Burst6({Add, Half, Add, Half, Add, Add}, false);

// The A families stand still where they are hit in either mode; the B
// families only in the additive mode and drift on with their path speeds
// otherwise. None clears noHit.
constexpr ExplosionDef kAExplosion = Explosion(Pieces(kCellDebris), Pieces(Zbak2KeyedCell), ExplosionStop::Always);
constexpr ExplosionDef BExplosion(PieceList additive) {
  return Explosion(additive, Pieces(Zbak2KeyedCell), ExplosionStop::InAdditiveMode);
}

// A path family: its entry point, whether a start restarts the slot's spawn
// cycle, and its explosion. The reset parks every path family above the
// field.
template <int N>
constexpr FamilyDef PathFamily(const char* name, EnemyRecord (&table)[N], float x, float y, bool restartsCycle,
                               ExplosionDef explosion) {
  FamilyDef f = FamilyRow(name, table, EntryPointStart(x, y, restartsCycle), explosion);
  f.schedule = FiveEvery30;
  f.resetParkY = -500;
  return f;
}

}  // namespace

constinit const FamilyDef Szak30AFamily = PathFamily("Szak30A", Szak30A, FieldX(185), -100, true, kAExplosion);
constinit const FamilyDef Szak31AFamily = PathFamily("Szak31A", Szak31A, FieldX(515), -100, true, kAExplosion);
constinit const FamilyDef Szak32AFamily = PathFamily("Szak32A", Szak32A, FieldX(185), BottomY(600), true, kAExplosion);
constinit const FamilyDef Szak33AFamily = PathFamily("Szak33A", Szak33A, FieldX(515), BottomY(600), true, kAExplosion);
constinit const FamilyDef Szak30BFamily =
    PathFamily("Szak30B", Szak30B, FieldX(80), 100, false, BExplosion(Pieces(kBurstMirrored)));
constinit const FamilyDef Szak31BFamily =
    PathFamily("Szak31B", Szak31B, FieldX(620), 100, false, BExplosion(Pieces(kBurstMirrored)));
constinit const FamilyDef Szak32BFamily =
    PathFamily("Szak32B", Szak32B, FieldX(80), 240, false, BExplosion(Pieces(kBurst)));
constinit const FamilyDef Szak33BFamily =
    PathFamily("Szak33B", Szak33B, FieldX(620), 240, false, BExplosion(Pieces(kBurst)));

// The families that fly fixed bent paths: the A families enter at the top or
// the bottom edge, the B families at a side. A new enemy starts in each of
// the five slots once per cycle of 151 SpawnTick calls.
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"
#include "enemies/families/path_behaviour.h"
#include "enemies/families/path_families.h"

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

namespace {

// An A family falls from the top (or rises from the bottom edge) and bends
// toward a side, firing its first line in the second phase and its second
// line in the third; `side` is 1 to the right, -1 to the left, `up` -1 for
// the risers.
constexpr PathDef APath(float side, float up, void (*lineA)(), void (*lineB)(), FireGate gate) {
  PathDef p{25,
            {{0, up * 220, nullptr},
             {side * 110, up * 220, lineA},
             {side * 210, up * 220, lineB},
             {side * 310, up * 220, nullptr},
             {side * 410, 0, nullptr}},
            gate};
  p.maxY = BottomY(600);
  if (side > 0)
    p.maxX = FieldX(620);
  else
    p.minX = FieldX(80);
  return p;
}

// A B family enters from a side and bends down (or up, `up` -1), firing its
// aimed shots in the second phase.
constexpr PathDef BPath(float rate, float side, float up, void (*shots)(), FireGate gate) {
  PathDef p{rate,
            {{side * 220, 0, nullptr},
             {side * 220, up * 110, shots},
             {side * 220, up * 210, nullptr},
             {side * 220, up * 310, nullptr},
             {0, up * 410, nullptr}},
            gate};
  if (up > 0)
    p.maxY = BottomY(600);
  else
    p.minY = -100;
  if (side > 0)
    p.maxX = FieldX(620);
  else
    p.minX = FieldX(80);
  return p;
}

constexpr float kRight = 1, kLeft = -1, kDown = 1, kUp = -1;

constinit const PathDef Szak30APath =
    APath(kRight, kDown, Szak30AVal20241A_Fire, Szak30AVal20241B_Fire, FireGate::Always);
constinit const PathDef Szak31APath =
    APath(kLeft, kDown, Szak31AVal20241A_Fire, Szak31AVal20241B_Fire, FireGate::Always);
constinit const PathDef Szak32APath =
    APath(kRight, kUp, Szak32AVal20241A_Fire, Szak32AVal20241B_Fire, FireGate::ModeFlagB);
constinit const PathDef Szak33APath =
    APath(kLeft, kUp, Szak33AVal20241A_Fire, Szak33AVal20241B_Fire, FireGate::ModeFlagB);
constinit const PathDef Szak30BPath = BPath(30, kRight, kDown, Szak30BVal16241_Fire, FireGate::Always);
constinit const PathDef Szak31BPath = BPath(25, kLeft, kDown, Szak31BVal16241_Fire, FireGate::Always);
constinit const PathDef Szak32BPath = BPath(30, kRight, kUp, Szak32BVal16241_Fire, FireGate::ModeFlagAOrB);
constinit const PathDef Szak33BPath = BPath(30, kLeft, kUp, Szak33BVal16241_Fire, FireGate::ModeFlagAOrB);

}  // namespace

#define ZV_PATH_ENTRY_POINTS(name, picture, order)                                        \
  void name##_Move() { PathFamily_Move(name##Family, name##Path); }                       \
  void name##_Draw() { PathFamily_Draw(name##Family, SpriteAssets::picture, CellOrder::order); }
ZV_PATH_ENTRY_POINTS(Szak30A, SZAK30, Forward)
ZV_PATH_ENTRY_POINTS(Szak31A, SZAK31, Forward)
ZV_PATH_ENTRY_POINTS(Szak32A, SZAK32, Forward)
ZV_PATH_ENTRY_POINTS(Szak33A, SZAK33, Forward)
ZV_PATH_ENTRY_POINTS(Szak30B, SZAK30, Backward)
ZV_PATH_ENTRY_POINTS(Szak31B, SZAK31, Backward)
ZV_PATH_ENTRY_POINTS(Szak32B, SZAK32, Backward)
ZV_PATH_ENTRY_POINTS(Szak33B, SZAK33, Backward)
#undef ZV_PATH_ENTRY_POINTS

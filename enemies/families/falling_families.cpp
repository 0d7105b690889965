// The families that cross the field vertically: eight fall from above the
// field, Szak3 and Szak4 rise from y 480 carrying lock marks.
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"

using namespace family_rows;

EnemyRecord Szak10[3];
EnemyRecord Szak3[3];
EnemyRecord Szak4[3];
EnemyRecord Szak1L[4];
EnemyRecord Szak1R[4];
EnemyRecord Szak6A[3];
EnemyRecord Szak6B[3];
EnemyRecord Szak6C[3];
EnemyRecord Szak9[3];
EnemyRecord Szak12[3];
LockOnTarget Szak3LockOnTargets[3];
LockOnTarget Szak4LockOnTargets[3];

namespace {

constexpr auto kSzak10Additive = Burst5(Zbak3, {Add, Half, Add, Add, Add});
constexpr auto kSzak10Keyed = Burst5(Zbak3, {Keyed, Keyed, Keyed, Keyed, Keyed});
constexpr ExplosionPiece kSzak6AAdditive[] = {Cell(Zbak2, Add), Debris(Add, -5, -5), Debris(Add, 6, 6),
                                              Debris(Add, -6, 4)};
constexpr ExplosionPiece kSzak6AKeyed[] = {Cell(Zbak2, Keyed), Debris(Keyed, -5, -5), Debris(Keyed, 6, 6),
                                           Debris(Keyed, -6, 4)};
constexpr ExplosionPiece kSzak6BAdditive[] = {Cell(Zbak2, Add),   Debris(Add, -4, -6), Debris(Add, 6, 5),
                                              Debris(Add, -6, 3), Debris(Add, 6, -6),  Debris(Add, 5, -5)};
constexpr ExplosionPiece kSzak6BKeyed[] = {Cell(Zbak2, Keyed),   Debris(Keyed, -4, -6), Debris(Keyed, 6, 5),
                                           Debris(Keyed, -6, 3), Debris(Keyed, 6, -6),  Debris(Keyed, 5, -5)};
// Szak6C and Szak9: a half-blended cell under six flying bits.
constexpr ExplosionPiece kHalfCellDebris[] = {Cell(Zbak2, Half),   Debris(Add, -4, -6), Debris(Add, 1, 7),
                                              Debris(Add, 7, -1),  Debris(Add, -6, 3),  Debris(Add, -7, -6),
                                              Debris(Add, 5, -8)};
constexpr auto kSzak12Additive = Burst6({Add, Half, Add, Half, Add, Add}, false);
constexpr auto kSzak12Keyed = Burst6({Keyed, Keyed, Keyed, Keyed, Keyed, Keyed}, false);

// Falling enemies stand still while they explode and clear noHit at the end.
template <int N>
constexpr FamilyDef Faller(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, PieceList additive,
                           PieceList keyed) {
  FamilyDef f = FamilyRow(name, table, spawn, Explosion(additive, keyed, ExplosionStop::Always));
  f.explosion.endClearsNoHit = true;
  return f;
}

// The spinning fallers keep their spin across stages.
template <int N>
constexpr FamilyDef SpinningFaller(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, PieceList additive,
                                   PieceList keyed) {
  FamilyDef f = Faller(name, table, spawn, additive, keyed);
  f.resetKeeps = KeepAngle;
  return f;
}

// The risers drift on while exploding, and only while still on the field;
// they carry lock marks resting at (290, markRestY).
template <int N>
constexpr FamilyDef Riser(const char* name, EnemyRecord (&table)[N], int xRange, int vyRange, int parkX800,
                          LockOnTarget* marks, int markOffsetX, int markOffsetY, int markRestY) {
  FamilyDef f = FamilyRow(name, table, Spawn(PlusRandom(FieldX(180), xRange), Fixed(480), Fixed(0), MinusRandom(-120, vyRange)),
                          Explosion(Pieces(Zbak2AddCell), Pieces(Zbak2KeyedCell), ExplosionStop::Never));
  f.explosion.needsActive = true;
  f.explosion.endClearsNoHit = true;
  f.moveParkX = FieldX(parkX800);
  f.lock = LockMarks(marks, markOffsetX, markOffsetY, markRestY, 150, 620, true, true);
  return f;
}

// A start from above the field at a random column and falling speed.
constexpr SpawnRule FromAbove(int x800, int xRange, float y, SpawnValue vx, int vyBase, int vyRange) {
  return Spawn(PlusRandom(FieldX(x800), xRange), Fixed(y), vx, PlusRandom(vyBase, vyRange));
}

}  // namespace

constinit const FamilyDef Szak10Family = [] {
  FamilyDef f = Faller("Szak10", Szak10, FromAbove(210, 310, -80, Kept, 70, 60), Pieces(kSzak10Additive),
                       Pieces(kSzak10Keyed));
  f.explosion.frames = 10;
  return f;
}();
constinit const FamilyDef Szak3Family = Riser("Szak3", Szak3, 360, 100, 360, Szak3LockOnTargets, 10, 20, 500);
constinit const FamilyDef Szak4Family = Riser("Szak4", Szak4, 340, 80, 350, Szak4LockOnTargets, 20, 30, 0);
constinit const FamilyDef Szak1LFamily =
    Faller("Szak1L", Szak1L, Spawn(Fixed(FieldX(220)), Fixed(-60), PlusRandom(0, 10), PlusRandom(60, 180)),
           Pieces(Zbak2AddCell), Pieces(Zbak2KeyedCell));
constinit const FamilyDef Szak1RFamily =
    Faller("Szak1R", Szak1R, Spawn(Fixed(FieldX(520)), Fixed(-60), PlusRandom(0, 10), PlusRandom(60, 180)),
           Pieces(Zbak2AddCell), Pieces(Zbak2KeyedCell));
constinit const FamilyDef Szak6AFamily =
    SpinningFaller("Szak6A", Szak6A, FromAbove(180, 360, -80, PlusRandom(0, 10), 120, 80), Pieces(kSzak6AAdditive),
                   Pieces(kSzak6AKeyed));
constinit const FamilyDef Szak6BFamily =
    SpinningFaller("Szak6B", Szak6B, FromAbove(180, 360, -80, PlusRandom(0, 10), 140, 80), Pieces(kSzak6BAdditive),
                   Pieces(kSzak6BKeyed));
constinit const FamilyDef Szak6CFamily = SpinningFaller("Szak6C", Szak6C, FromAbove(180, 360, -80, Kept, 40, 80),
                                                        Pieces(kHalfCellDebris), Pieces(Zbak2KeyedCell));
// The reset parks Szak9 and Szak12 above the field, and Szak9 keeps its
// flame's cell.
constinit const FamilyDef Szak9Family = [] {
  FamilyDef f = Faller("Szak9", Szak9, FromAbove(180, 360, -80, Kept, 50, 60), Pieces(kHalfCellDebris),
                       Pieces(Zbak2KeyedCell));
  f.resetParkY = -500;
  f.resetKeeps = KeepAnimFrame;
  return f;
}();
constinit const FamilyDef Szak12Family = [] {
  FamilyDef f = Faller("Szak12", Szak12, FromAbove(160, 400, -100, Kept, 52, 68), Pieces(kSzak12Additive),
                       Pieces(kSzak12Keyed));
  f.resetParkY = -500;
  return f;
}();

// How each family moves and what its body shows.
namespace {

using namespace crossing_rows;

inline constexpr const int* Zfire1 = &SpriteAssets::ZFIRE1;
inline constexpr const int* Zfire2 = &SpriteAssets::ZFIRE2;

// Falls straight down, leaving the field at its bottom.
constexpr CrossingMove kFalls{.maxY = LimitBottom(600)};
// Falls with a sideways drift of vx, to the right (+1) or left (-1).
constexpr CrossingMove FallsDrifting(int side, float chaseSpeed = 0) {
  return {.xFromVx = side, .chaseSpeed = chaseSpeed, .maxY = LimitBottom(600)};
}
// Rises from the bottom inside a box of the field, keeping its column.
constexpr CrossingMove Rises(int minX800, float minY) {
  return {.xFromVx = -1, .minX = LimitX(minX800), .maxX = LimitX(620), .minY = minY, .maxY = LimitBottom(600)};
}

constexpr BodyElement kSzak10Body[] = {Plain(&SpriteAssets::SZAK10, 70, 80), Flame(Zfire1, 25, -55)};
constexpr BodyElement kSzak3Body[] = {Plain(&SpriteAssets::SZAK3, 80, 100), Mark};
constexpr BodyElement kSzak4Body[] = {Plain(&SpriteAssets::SZAK4, 100, 120), Mark};
constexpr BodyElement kSzak1Body[] = {Plain(&SpriteAssets::SZAK1, 60, 60)};
constexpr BodyElement kSzak6Body[] = {Spinning(&SpriteAssets::SZAK6, 79)};
constexpr BodyElement kSzak9Body[] = {Flame(Zfire2, 5, -54), Flame(Zfire2, 55, -54),
                                      Plain(&SpriteAssets::SZAK9, 80, 80)};
constexpr BodyElement kSzak12Body[] = {Flame(Zfire2, 1, -46), Flame(Zfire2, 59, -46),
                                       Plain(&SpriteAssets::SZAK12, 80, 100)};

}  // namespace

constinit const CrossingFamily Szak10Crossing{&Szak10Family, kFalls, Body(kSzak10Body, false)};
constinit const CrossingFamily Szak3Crossing{&Szak3Family, Rises(100, -100), Body(kSzak3Body, true)};
constinit const CrossingFamily Szak4Crossing{&Szak4Family, Rises(80, -120), Body(kSzak4Body, true)};
constinit const CrossingFamily Szak1LCrossing{&Szak1LFamily, FallsDrifting(1), Body(kSzak1Body, false)};
constinit const CrossingFamily Szak1RCrossing{&Szak1RFamily, FallsDrifting(-1), Body(kSzak1Body, false)};
constinit const CrossingFamily Szak6ACrossing{&Szak6AFamily, FallsDrifting(1, 50), Body(kSzak6Body, false)};
constinit const CrossingFamily Szak6BCrossing{&Szak6BFamily, FallsDrifting(1, 55), Body(kSzak6Body, false)};
constinit const CrossingFamily Szak6CCrossing{&Szak6CFamily, kFalls, Body(kSzak6Body, false)};
constinit const CrossingFamily Szak9Crossing{&Szak9Family, kFalls, Body(kSzak9Body, false)};
// Szak12 never moves sideways; its left limit only parks free slots again.
constinit const CrossingFamily Szak12Crossing{&Szak12Family, {.minX = LimitX(100), .maxY = LimitBottom(600)},
                                              Body(kSzak12Body, false)};

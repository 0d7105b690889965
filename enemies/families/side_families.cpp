// The families that enter from the sides, in mirror pairs: the spinning
// Szak6L/R, the straight-flying Szak13L/R (both carry lock marks for the
// homing missiles) and the large diagonal Szak52L/R.
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"

using namespace family_rows;

EnemyRecord Szak6L[3];
EnemyRecord Szak6R[3];
EnemyRecord Szak13L[3];
EnemyRecord Szak13R[3];
EnemyRecord Szak52L[1];
EnemyRecord Szak52R[1];
LockOnTarget Szak6LLockOnTargets[3];
LockOnTarget Szak6RLockOnTargets[3];
LockOnTarget Szak13LLockOnTargets[3];
LockOnTarget Szak13RLockOnTargets[3];

namespace {

constexpr ExplosionPiece kSzak6Additive[] = {Cell(Zbak2, Add),   Debris(Add, -4, -6), Debris(Add, -1, 7),
                                             Debris(Add, -7, -1), Debris(Add, -6, 3),  Debris(Add, 7, 6),
                                             Debris(Add, 5, -8)};
constexpr auto kSzak13Additive = Burst5(Zbak3, {Add, Add, Add, Add, Add});
constexpr auto kSzak52LRing = Ring8(Keyed, {Zbak2, Zbak3, Zbak2, Zbak2, Zbak2, Zbak2, Zbak3, Zbak3});
constexpr auto kSzak52RRing = Ring8(Keyed, {Zbak2, Zbak3, Zbak2, Zbak2, Zbak2, Zbak2, Zbak2, Zbak3});

// Szak6L/R and Szak13L/R: enter at a side, stop where they are hit, explode
// only on the field, clear noHit at the end, and carry lock marks for the
// homing missiles.
template <int N>
constexpr FamilyDef Crosser(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, PieceList additive,
                            LockOnTarget* marks) {
  FamilyDef f = FamilyRow(name, table, spawn, Explosion(additive, Pieces(Zbak2KeyedCell), ExplosionStop::Always));
  f.explosion.needsActive = true;
  f.explosion.endClearsNoHit = true;
  f.moveParkX = FieldX(360);
  f.lock = LockMarks(marks, 10, 10, 0, 110, 620, false, false);
  return f;
}

// The spinning pair keeps its spin across stages.
template <int N>
constexpr FamilyDef Spinner(const char* name, EnemyRecord (&table)[N], int x800, LockOnTarget* marks) {
  FamilyDef f = Crosser(name, table, Spawn(Fixed(FieldX(x800)), PlusRandom(0, 100), MinusRandom(100, 50), MinusRandom(90, 50)),
                        Pieces(kSzak6Additive), marks);
  f.resetKeeps = KeepAngle;
  return f;
}

template <int N>
constexpr FamilyDef Glider(const char* name, EnemyRecord (&table)[N], int x800, LockOnTarget* marks) {
  return Crosser(name, table, Spawn(Fixed(FieldX(x800)), PlusRandom(0, 200), PlusRandom(50, 50), Kept),
                 Pieces(kSzak13Additive), marks);
}

// The Szak52 pair sweeps on while its ring burns, always colour-keyed.
template <int N>
constexpr FamilyDef Sweeper(const char* name, EnemyRecord (&table)[N], int x800, PieceList ring) {
  return FamilyRow(name, table, Spawn(Fixed(FieldX(x800)), Fixed(-160), Kept, PlusRandom(80, 80)),
                   SameInEveryMode(ring));
}

}  // namespace

constinit const FamilyDef Szak6LFamily = Spinner("Szak6L", Szak6L, 90, Szak6LLockOnTargets);
constinit const FamilyDef Szak6RFamily = Spinner("Szak6R", Szak6R, 620, Szak6RLockOnTargets);
constinit const FamilyDef Szak13LFamily = Glider("Szak13L", Szak13L, 90, Szak13LLockOnTargets);
constinit const FamilyDef Szak13RFamily = Glider("Szak13R", Szak13R, 620, Szak13RLockOnTargets);
constinit const FamilyDef Szak52LFamily = Sweeper("Szak52L", Szak52L, -20, Pieces(kSzak52LRing));
constinit const FamilyDef Szak52RFamily = Sweeper("Szak52R", Szak52R, 620, Pieces(kSzak52RRing));

// How each family moves and what its body shows.
namespace {

using namespace crossing_rows;

// Across the field at vx, to the right (+1) or left (-1): freed below the
// field first, then beyond either side, which alone lets a lock mark go.
constexpr CrossingMove Crosses(int side, bool movesY) {
  return {.xFromVx = side, .movesY = movesY, .minX = LimitX(90), .maxX = LimitX(620), .maxY = LimitBottom(600),
          .bottomBeforeSides = true};
}
// Down at 45 degrees, vy driving both axes.
constexpr CrossingMove Sweeps(int side) { return {.xFromVy = side, .maxY = LimitBottom(600)}; }

constexpr BodyElement kSzak6Body[] = {Spinning(&SpriteAssets::SZAK6, 79), Mark};
constexpr BodyElement kSzak13Body[] = {Plain(&SpriteAssets::SZAK13, 80, 60), Mark};
constexpr BodyElement kSzak52Body[] = {Plain(&SpriteAssets::SZAK52, 200, 160)};

}  // namespace

constinit const CrossingFamily Szak6LCrossing{&Szak6LFamily, Crosses(1, true), Body(kSzak6Body, false)};
constinit const CrossingFamily Szak6RCrossing{&Szak6RFamily, Crosses(-1, true), Body(kSzak6Body, false)};
constinit const CrossingFamily Szak13LCrossing{&Szak13LFamily, Crosses(1, false), Body(kSzak13Body, true)};
constinit const CrossingFamily Szak13RCrossing{&Szak13RFamily, Crosses(-1, false), Body(kSzak13Body, true)};
constinit const CrossingFamily Szak52LCrossing{&Szak52LFamily, Sweeps(1), Body(kSzak52Body, false)};
constinit const CrossingFamily Szak52RCrossing{&Szak52RFamily, Sweeps(-1), Body(kSzak52Body, false)};

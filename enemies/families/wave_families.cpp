// The families that cross the field diagonally in waves: Szak21A/B/C from
// beyond the left edge, Szak22A/B/C from the right edge. A and B burst out
// together; C sends one enemy every 100 calls of its SpawnTick.
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"

using namespace family_rows;

EnemyRecord Szak21A[3];
EnemyRecord Szak21B[2];
EnemyRecord Szak21C[5];
EnemyRecord Szak22A[3];
EnemyRecord Szak22B[2];
EnemyRecord Szak22C[5];
// Slot i of the A and of the B family uses entry i.
LockOnTarget Szak21ALockOnTargets[3];
LockOnTarget Szak22ALockOnTargets[3];

namespace {

constexpr ExplosionPiece kCellDebris[] = {Cell(Zbak2, Add),   Debris(Add, -4, -6), Debris(Add, 1, 7),
                                          Debris(Add, 7, -1), Debris(Add, -6, 3),  Debris(Add, 7, 6),
                                          Debris(Add, 5, -8)};

// Every wave explosion runs only while the slot is on the field and leaves
// noHit alone.
template <int N>
constexpr FamilyDef Wave(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, PieceList additive,
                         ExplosionStop stop) {
  FamilyDef f = FamilyRow(name, table, spawn, Explosion(additive, Pieces(Zbak2KeyedCell), stop));
  f.explosion.needsActive = true;
  return f;
}

// The A and B families burst out of one point, parting by their random
// speeds, and carry lock marks in their pair's shared table.
template <int N>
constexpr FamilyDef WaveBurst(const char* name, EnemyRecord (&table)[N], int x800, float y, SpawnValue vx,
                              SpawnValue vy, PieceList additive, ExplosionStop stop, LockOnTarget* marks) {
  FamilyDef f = Wave(name, table, Spawn(Fixed(FieldX(x800)), Fixed(y), vx, vy), additive, stop);
  f.moveParkX = FieldX(355);
  f.lock = LockMarks(marks, 15, 15, 0, 150, 620, true, true);
  return f;
}

// The C families send one enemy down a fixed diagonal every 100 calls of
// their SpawnTick.
template <int N>
constexpr FamilyDef WaveStream(const char* name, EnemyRecord (&table)[N], int x800, float vx, ExplosionStop stop) {
  FamilyDef f = Wave(name, table, Spawn(Fixed(FieldX(x800)), Fixed(20), Fixed(vx), Fixed(200)), Pieces(kCellDebris),
                     stop);
  f.schedule = {500, 100};
  return f;
}

constexpr ExplosionStop Drifts = ExplosionStop::Never;
constexpr ExplosionStop Stops = ExplosionStop::Always;

}  // namespace

constinit const FamilyDef Szak21AFamily = WaveBurst("Szak21A", Szak21A, 90, -90, PlusRandom(60, 70), PlusRandom(70, 70),
                                                    Pieces(Zbak2AddCell), Drifts, Szak21ALockOnTargets);
constinit const FamilyDef Szak21BFamily = WaveBurst("Szak21B", Szak21B, 90, 60, PlusRandom(70, 80), PlusRandom(80, 80),
                                                    Pieces(kCellDebris), Drifts, Szak21ALockOnTargets);
constinit const FamilyDef Szak21CFamily = WaveStream("Szak21C", Szak21C, 90, 200, Drifts);
constinit const FamilyDef Szak22AFamily = WaveBurst("Szak22A", Szak22A, 620, -90, PlusRandom(60, 70), PlusRandom(70, 70),
                                                    Pieces(Zbak2AddCell), Drifts, Szak22ALockOnTargets);
constinit const FamilyDef Szak22BFamily = WaveBurst("Szak22B", Szak22B, 620, 60, PlusRandom(70, 80), PlusRandom(80, 80),
                                                    Pieces(kCellDebris), Stops, Szak22ALockOnTargets);
// Its spawn counters start from 0 at every stage together with its mirror
// Szak21C's, so that the two waves stay in step.
constinit const FamilyDef Szak22CFamily = WaveStream("Szak22C", Szak22C, 620, -200, Stops);

// How each family moves and what its body shows.
namespace {

using namespace crossing_rows;

// Down and sideways at vx, to the right (+1) or left (-1); the C families
// carry the sign in their vx and always add it.
constexpr CrossingMove Descends(int side) {
  return {.xFromVx = side, .minX = LimitX(90), .maxX = LimitX(620), .minY = -90, .maxY = LimitBottom(600)};
}

constexpr BodyElement kSzak21Body[] = {Plain(&SpriteAssets::SZAK21, 90, 90)};
constexpr BodyElement kSzak21MarkedBody[] = {Plain(&SpriteAssets::SZAK21, 90, 90), Mark};
constexpr BodyElement kSzak22Body[] = {Plain(&SpriteAssets::SZAK22, 90, 90)};
constexpr BodyElement kSzak22MarkedBody[] = {Plain(&SpriteAssets::SZAK22, 90, 90), Mark};

}  // namespace

constinit const CrossingFamily Szak21ACrossing{&Szak21AFamily, Descends(1), Body(kSzak21MarkedBody, true)};
constinit const CrossingFamily Szak21BCrossing{&Szak21BFamily, Descends(1), Body(kSzak21MarkedBody, true)};
constinit const CrossingFamily Szak21CCrossing{&Szak21CFamily, Descends(1), Body(kSzak21Body, true)};
constinit const CrossingFamily Szak22ACrossing{&Szak22AFamily, Descends(-1), Body(kSzak22MarkedBody, true)};
constinit const CrossingFamily Szak22BCrossing{&Szak22BFamily, Descends(-1), Body(kSzak22MarkedBody, true)};
constinit const CrossingFamily Szak22CCrossing{&Szak22CFamily, Descends(1), Body(kSzak22Body, true)};

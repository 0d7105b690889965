// The spinning families that fly five-phase paths and carry lock marks:
// Szak40A/41A enter at the top, Szak40B/41B rise from the bottom edge.
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"
#include "enemies/families/path_behaviour.h"
#include "enemies/families/path_families.h"

using namespace family_rows;

EnemyRecord Szak40A[5];
EnemyRecord Szak41A[5];
EnemyRecord Szak40B[5];
EnemyRecord Szak41B[5];
LockOnTarget Szak40ALockOnTargets[5];
LockOnTarget Szak41ALockOnTargets[5];
LockOnTarget Szak40BLockOnTargets[5];
LockOnTarget Szak41BLockOnTargets[5];

namespace {

constexpr auto kBurst = Burst5(Zbak3, {Add, Half, Add, Add, Add});

// A spinner: its entry point, whether a start restarts the slot's spawn
// cycle, its lock marks and their right limit, which differs by a pixel or
// two between the four. They stand still while exploding in the additive
// mode only, explode only on the field and leave noHit alone; the reset
// parks them above the field and leaves their spin as it is.
template <int N>
constexpr FamilyDef Spinner(const char* name, EnemyRecord (&table)[N], float x, float y, bool restartsCycle,
                            LockOnTarget* marks, int markMaxX) {
  FamilyDef f = FamilyRow(name, table, EntryPointStart(x, y, restartsCycle),
                          Explosion(Pieces(kBurst), Pieces(Zbak2KeyedCell), ExplosionStop::InAdditiveMode));
  f.explosion.needsActive = true;
  f.schedule = FiveEvery30;
  f.moveParkX = FieldX(340);
  f.lock = LockMarks(marks, 30, 30, 0, 150, markMaxX, true, true);
  f.resetParkY = -500;
  f.resetKeeps = KeepAngle;
  return f;
}

}  // namespace

constinit const FamilyDef Szak40AFamily =
    Spinner("Szak40A", Szak40A, FieldX(205), -120, true, Szak40ALockOnTargets, 620);
constinit const FamilyDef Szak41AFamily =
    Spinner("Szak41A", Szak41A, FieldX(495), -120, true, Szak41ALockOnTargets, 621);
constinit const FamilyDef Szak40BFamily =
    Spinner("Szak40B", Szak40B, FieldX(185), BottomY(600), false, Szak40BLockOnTargets, 622);
constinit const FamilyDef Szak41BFamily =
    Spinner("Szak41B", Szak41B, FieldX(515), BottomY(600), false, Szak41BLockOnTargets, 623);

namespace {

// A spinner's path: the A spinners fall from the top, fire their first
// line in the first phase and their second in the next, and bend toward
// `side`; the B spinners rise fast from the bottom edge and fire nothing.
// Every spinner is freed beyond the same limits.
constexpr PathDef SpinnerPath(float rate, float side, float up, float riseSpeed, void (*lineA)(),
                              void (*lineB)()) {
  PathDef p{rate,
            {{0, up * riseSpeed, lineA},
             {side * 110, up * 220, lineB},
             {side * 210, up * 220, nullptr},
             {side * 310, up * 220, nullptr},
             {side * 180, 0, nullptr}},
            FireGate::Always};
  p.minX = FieldX(60);
  p.maxX = FieldX(620);
  p.minY = -120;
  p.maxY = BottomY(600);
  return p;
}

constinit const PathDef Szak40APath =
    SpinnerPath(40, 1, 1, 220, Szak40AVal20241A_Fire, Szak40AVal20241B_Fire);
constinit const PathDef Szak41APath =
    SpinnerPath(25, -1, 1, 220, Szak41AVal20241A_Fire, Szak41AVal20241B_Fire);
constinit const PathDef Szak40BPath = SpinnerPath(25, 1, -1, 400, nullptr, nullptr);
constinit const PathDef Szak41BPath = SpinnerPath(25, -1, -1, 400, nullptr, nullptr);

}  // namespace

#define ZV_SPINNER_ENTRY_POINTS(name, picture)                          \
  void name##_Move() { PathFamily_Move(name##Family, name##Path); }     \
  void name##_Draw() { SpinnerFamily_Draw(name##Family, SpriteAssets::picture); }
ZV_SPINNER_ENTRY_POINTS(Szak40A, SZAK40)
ZV_SPINNER_ENTRY_POINTS(Szak41A, SZAK41)
ZV_SPINNER_ENTRY_POINTS(Szak40B, SZAK40)
ZV_SPINNER_ENTRY_POINTS(Szak41B, SZAK41)
#undef ZV_SPINNER_ENTRY_POINTS

// The spinning families that fly five-phase paths and carry lock marks:
// Szak40A/41A enter at the top, Szak40B/41B rise from the bottom edge.
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"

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

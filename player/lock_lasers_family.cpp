#include "player/lock_lasers_family.h"

#include "enemies/families/families.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "player/player_state.h"
#include "player/score.h"

#define ZV_DEFINE_LASERS(name, slots) LockOnShot name##LockOnShots[slots];
ZV_LOCK_LASER_GROUPS(ZV_DEFINE_LASERS)
#undef ZV_DEFINE_LASERS
LockOnTarget LockOnSpareATargets[LockOnSpareSize];
LockOnTarget LockOnSpareBTargets[LockOnSpareSize];

namespace {

constexpr int kPoints = 300;
// The sight test passes over an enemy above this line.
constexpr float kSightTop = -30;
// The launch push of the three-laser groups: half the speed sideways and a
// tenth down, in the laser's first moved frame.
constexpr float kPushSideways = 0.5f, kPushDown = 0.1f;
constexpr float kPushClockRate = 260, kPushWindow = 30, kPushDone = 300;

struct SightBox {
  int left, top, right, bottom;  // from the enemy's truncated corner
};

struct FamilyLockRow {
  // Filled in by LaserGroup and MarksOnly from the tables themselves.
  EnemyRecord* records = nullptr;  // the family the sight test looks at
  LockOnTarget* marks = nullptr;
  int slots = 0;
  SightBox sight;
  // The rest is for the families with lasers.
  LockOnShot* lasers = nullptr;
  int xBound = 0;  // launch range and right retirement edge
  int launchY = 0;
  // Three-laser groups: a push per laser, the launch speed by ship type and
  // the launch offset kept for the lightning.
  bool launchPush = false;
  PushSide push[3] = {PushSide::None, PushSide::None, PushSide::None};
  int contactYMin = 0;
  void (*hit)(int slot) = nullptr;
};

constexpr PushSide L = PushSide::Left, R = PushSide::Right, N = PushSide::None;
constexpr SightBox kWideSight{40, 40, 80, 80};

// A group's row over its family, its marks and its lasers, one of each per
// enemy slot (a mismatch does not compile).
template <int Slots>
constexpr FamilyLockRow LaserGroup(EnemyRecord (&records)[Slots], LockOnTarget (&marks)[Slots],
                                   LockOnShot (&lasers)[Slots], FamilyLockRow row) {
  row.records = records;
  row.marks = marks;
  row.slots = Slots;
  row.lasers = lasers;
  return row;
}

template <int Slots>
constexpr FamilyLockRow MarksOnly(EnemyRecord (&records)[Slots], LockOnTarget (&marks)[Slots], SightBox sight) {
  return {.records = records, .marks = marks, .slots = Slots, .sight = sight};
}

const FamilyLockRow Szak3Row = LaserGroup(Szak3, Szak3LockOnTargets, Szak3LockOnShots,
                                          {.sight = {20, 40, 60, 60}, .xBound = LockOnRangeX, .launchY = 10,
                                           .launchPush = true, .push = {L, L, R}, .contactYMin = 20,
                                           .hit = Szak3_Hit});
const FamilyLockRow Szak4Row = LaserGroup(Szak4, Szak4LockOnTargets, Szak4LockOnShots,
                                          {.sight = {40, 60, 60, 60}, .xBound = LockOnRangeX, .launchY = 10,
                                           .launchPush = true, .push = {R, R, L}, .contactYMin = 20,
                                           .hit = Szak4_Hit});
// Szak21B and Szak22B share these marks, but the sight test and the lasers
// know only the A families.
const FamilyLockRow Szak21ARow = LaserGroup(Szak21A, Szak21ALockOnTargets, Szak21ALockOnShots,
                                            {.sight = {30, 30, 60, 60}, .xBound = LockOnRangeX, .launchY = 10,
                                             .launchPush = true, .push = {L, L, L}, .contactYMin = 20,
                                             .hit = Szak21A_Hit});
const FamilyLockRow Szak22ARow = LaserGroup(Szak22A, Szak22ALockOnTargets, Szak22ALockOnShots,
                                            {.sight = {30, 30, 60, 60}, .xBound = LockOnRangeX, .launchY = 10,
                                             .launchPush = true, .push = {R, R, R}, .contactYMin = 20,
                                             .hit = Szak22A_Hit});
// Each later path family's group reaches one pixel further right, launches
// from one pixel higher up and needs its laser one pixel lower for contact.
const FamilyLockRow Szak40ARow = LaserGroup(Szak40A, Szak40ALockOnTargets, Szak40ALockOnShots,
                                            {.sight = kWideSight, .xBound = 540, .launchY = 10, .launchPush = false,
                                             .push = {N, N, N}, .contactYMin = 20, .hit = Szak40A_Hit});
const FamilyLockRow Szak41ARow = LaserGroup(Szak41A, Szak41ALockOnTargets, Szak41ALockOnShots,
                                            {.sight = kWideSight, .xBound = 541, .launchY = 9, .launchPush = false,
                                             .push = {N, N, N}, .contactYMin = 21, .hit = Szak41A_Hit});
const FamilyLockRow Szak40BRow = LaserGroup(Szak40B, Szak40BLockOnTargets, Szak40BLockOnShots,
                                            {.sight = kWideSight, .xBound = 542, .launchY = 9, .launchPush = false,
                                             .push = {N, N, N}, .contactYMin = 22, .hit = Szak40B_Hit});
const FamilyLockRow Szak41BRow = LaserGroup(Szak41B, Szak41BLockOnTargets, Szak41BLockOnShots,
                                            {.sight = kWideSight, .xBound = 543, .launchY = 8, .launchPush = false,
                                             .push = {N, N, N}, .contactYMin = 23, .hit = Szak41B_Hit});
const FamilyLockRow Szak6LRow = MarksOnly(Szak6L, Szak6LLockOnTargets, {20, 20, 60, 60});
const FamilyLockRow Szak6RRow = MarksOnly(Szak6R, Szak6RLockOnTargets, {20, 20, 60, 60});
const FamilyLockRow Szak13LRow = MarksOnly(Szak13L, Szak13LLockOnTargets, {20, 0, 60, 60});
const FamilyLockRow Szak13RRow = MarksOnly(Szak13R, Szak13RLockOnTargets, {20, 0, 60, 60});

// The sight test's order.
const FamilyLockRow* const kSightOrder[] = {&Szak3Row,   &Szak4Row,   &Szak21ARow, &Szak22ARow,
                                            &Szak40ARow, &Szak41ARow, &Szak40BRow, &Szak41BRow,
                                            &Szak6LRow,  &Szak6RRow,  &Szak13LRow, &Szak13RRow};

struct SightArea {
  int width, height;
};
// Per ship type (1 and 2); other ship types have no sight area.
constexpr SightArea kSightAreas[] = {{640, 500}, {300, 240}};

// Every setter, the families' and the two spare tables': the mark of the
// slot locked and nothing else.
void LockMark(LockOnTarget* marks, int size, int slot) {
  if (LockOn_SlotInTable(slot, size)) marks[slot].locked = 1;
}

void Lock(const FamilyLockRow& row, int slot) { LockMark(row.marks, row.slots, slot); }

bool Overlaps(int left, int top, int right, int bottom, const SightArea& area) {
  return LockSightX <= right && left <= LockSightX + area.width && LockSightY <= bottom &&
         top <= LockSightY + area.height;
}

void Fire(const FamilyLockRow& row) {
  for (int i = 0; i < row.slots; ++i) {
    LockOnShot& l = row.lasers[i];
    const LockOnTarget& m = row.marks[i];
    if (!LockOn_InRange(m, row.xBound) || l.active != 0 || m.locked == 0) continue;
    l.active = 1;
    l.x = PlayerX + 20;
    l.y = PlayerY + static_cast<float>(row.launchY);
    if (!row.launchPush) {
      l.speed = 750;
      continue;
    }
    // Other ship types keep the speed and push clock the laser had.
    if (ShipType == 1 || ShipType == 2) {
      l.speed = ShipType == 1 ? 600.0f : 700.0f;
      l.timer = 0;
    }
    LockOnShot_KeepLaunchOffset(l, m);
  }
}

// The pass of laser i advances only its own push clock but pushes every
// laser of the group whose clock is still in the window, flying or not:
// lasers launched together are pushed once, twice and three times in their
// first frame. The steering then aims from the pushed place.
void PushGroup(const FamilyLockRow& row, int i) {
  LockOnShot& l = row.lasers[i];
  l.timer += kPushClockRate * FrameDelta;
  for (int j = 0; j < row.slots; ++j)
    if (row.lasers[j].timer <= kPushWindow) LockOnShot_Push(row.lasers[j], row.push[j], kPushSideways, kPushDown);
  if (l.timer > 0) l.timer = kPushDone;
}

void Move(const FamilyLockRow& row) {
  for (int i = 0; i < row.slots; ++i) {
    LockOnShot& l = row.lasers[i];
    LockOnTarget& m = row.marks[i];
    if (l.active != 0) {
      if (LockOn_InRange(m, row.xBound)) {
        if (row.launchPush) PushGroup(row, i);
        LockOnShot_Aim(l, m);
      }
      LockOnShot_Fly(l);
    }
    if (!LockOnShot_Survives(l, row.xBound)) continue;
    if (!LockOnShot_Touches(l, m, row.contactYMin)) continue;
    LockOnShot_Strike(l, m);
    row.hit(i);
    Score_Add(kPoints);
  }
}

void Draw(const FamilyLockRow& row) {
  for (int i = 0; i < row.slots; ++i) {
    const LockOnShot& l = row.lasers[i];
    if (l.active == 0) continue;
    if (ShipType == 1) LockOnShot_DrawPicture(l);
    if (ShipType == 2) LockOnShot_DrawLightning(l, row.marks[i]);
  }
}

}  // namespace

#define ZV_DEFINE_LASER_GROUP(name, slots)                    \
  void LockOn##name##_Lock(int slot) { Lock(name##Row, slot); } \
  void LockOn##name##_Fire() { Fire(name##Row); }               \
  void LockOn##name##_Move() { Move(name##Row); }               \
  void LockOn##name##_Draw() { Draw(name##Row); }
#define ZV_DEFINE_MARK_ONLY(name) \
  void LockOn##name##_Lock(int slot) { Lock(name##Row, slot); }
ZV_LOCK_LASER_GROUPS(ZV_DEFINE_LASER_GROUP)
ZV_LOCK_MARK_ONLY(ZV_DEFINE_MARK_ONLY)
#undef ZV_DEFINE_LASER_GROUP
#undef ZV_DEFINE_MARK_ONLY

void LockOnSpareA_Lock(int slot) { LockMark(LockOnSpareATargets, LockOnSpareSize, slot); }
void LockOnSpareB_Lock(int slot) { LockMark(LockOnSpareBTargets, LockOnSpareSize, slot); }

void LockOn_FamilySight() {
  if (ShipType != 1 && ShipType != 2) return;
  const SightArea& area = kSightAreas[ShipType - 1];
  for (const FamilyLockRow* row : kSightOrder) {
    for (int slot = 0; slot < row->slots; ++slot) {
      const EnemyRecord& r = row->records[slot];
      if (r.noHit != 0 || r.y < kSightTop) continue;
      const int ex = static_cast<int>(r.x), ey = static_cast<int>(r.y);
      const SightBox& b = row->sight;
      if (Overlaps(ex + b.left, ey + b.top, ex + b.right, ey + b.bottom, area)) Lock(*row, slot);
    }
  }
}

void LockOn_FireFamilyLasers() {
#define ZV_FIRE(name, slots) LockOn##name##_Fire();
  ZV_LOCK_LASER_GROUPS(ZV_FIRE)
#undef ZV_FIRE
}

void FamilyLasers_ParkAll() {
#define ZV_PARK(name, slots) LockOnShots_Park(name##LockOnShots, slots);
  ZV_LOCK_LASER_GROUPS(ZV_PARK)
#undef ZV_PARK
}

#include "player/lock_lasers_boss.h"

#include <initializer_list>
#include <iterator>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "player/player_state.h"
#include "player/score.h"
#include "stages/common/boss_list.h"

namespace {

constexpr int kLeft = 0, kRight = 1;
constexpr int kLaserPoints = 300;
// The sight point sits this far right of and below the ship's corner.
constexpr int kSightDx = 150, kSightDy = 120;
// The sight box starts this far in from the boss's corner.
constexpr int kSightInset = 40;
// A boss higher up than this is not locked.
constexpr float kSightTop = -10;
constexpr int kLaunchY = 10;
constexpr float kLaunchSpeed = 600;
constexpr int kContactYMin = 20;
// A pushed laser moves its whole speed sideways and 0.8 of it down for as
// long as its push clock stays in the window: 13 frames at 60 a second.
constexpr float kPushSideways = 1, kPushDown = 0.8f;
constexpr float kPushClockRate = 260, kPushWindow = 60, kPushDone = 300;

// Ship types as bits, for what a group's drawing shows.
constexpr int kType1 = 1 << 1, kType2 = 1 << 2, kNoType = 0, kEveryType = ~0;

struct LockPoint {
  int x, y;  // from the boss's truncated corner
};

// A boss's left and right groups: one laser per lock point, up to the most
// any boss has.
using LaserPair = LockOnShot[2][BossMaxLockPoints];
// One pair per boss, in the boss list's order.
LaserPair Lasers[BossCount];

struct LaserSide {
  int launchX;  // from the ship's nose
  PushSide push;
  int pictureFor, lightningFor;
  int points = kLaserPoints;  // per contact
};

// What the lasers need of a boss besides its row: where its lock points
// lie, what a contact drains, and each side's group.
struct BossLockRow {
  int scene;  // the boss's scene
  // The scene-2 boss's setters place only the entry they lock; the others
  // place the whole table at once.
  bool placesEveryEntry;
  LockPoint points[BossMaxLockPoints];
  float drain;  // hit points per contact, times FrameDelta
  bool launchPush;
  LaserSide side[2];
};

constexpr PushSide L = PushSide::Left, R = PushSide::Right, N = PushSide::None;

// By scene: the boss list alone gives the order.
constexpr BossLockRow kRows[] = {
    {.scene = 2,
     .placesEveryEntry = false,
     .points = {{190, 150}, {190, 150}, {190, 150}},
     .drain = 100,
     .launchPush = true,
     .side = {{.launchX = -5, .push = L, .pictureFor = kType1, .lightningFor = kType1},
              {.launchX = 5, .push = R, .pictureFor = kType1, .lightningFor = kNoType}}},
    {.scene = 3,
     .placesEveryEntry = true,
     .points = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}},
     .drain = 150,
     .launchPush = true,
     .side = {{.launchX = -40, .push = L, .pictureFor = kNoType, .lightningFor = kType1},
              {.launchX = 40, .push = R, .pictureFor = kNoType, .lightningFor = kNoType}}},
    // Both of this boss's groups are pushed to the left.
    {.scene = 4,
     .placesEveryEntry = true,
     .points = {{190, 160}, {120, 120}, {260, 120}},
     .drain = 150,
     .launchPush = true,
     .side = {{.launchX = -40, .push = L, .pictureFor = kType1, .lightningFor = kType1},
              {.launchX = 40, .push = L, .pictureFor = kType1, .lightningFor = kNoType}}},
    {.scene = 5,
     .placesEveryEntry = true,
     .points = {{190, 180}, {20, 140}, {360, 140}},
     .drain = 150,
     .launchPush = true,
     .side = {{.launchX = -40, .push = L, .pictureFor = kType2, .lightningFor = kType1},
              {.launchX = 40, .push = R, .pictureFor = kType2, .lightningFor = kNoType}}},
    {.scene = 6,
     .placesEveryEntry = true,
     .points = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}},
     .drain = 150,
     .launchPush = false,
     .side = {{.launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
              {.launchX = 40, .push = N, .pictureFor = kType1, .lightningFor = kNoType}}},
    // Both tables get the same nine points, the ninth at (320, 70).
    {.scene = 7,
     .placesEveryEntry = true,
     .points = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110}, {120, 120}, {280, 120}, {80, 70},
                {320, 70}},
     .drain = 150,
     .launchPush = false,
     .side = {{.launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
              {.launchX = 40, .push = N, .pictureFor = kType1, .lightningFor = kNoType}}},
    // This boss's right group scores nothing, as the boss's own rules have it.
    {.scene = 8,
     .placesEveryEntry = true,
     .points = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}},
     .drain = 150,
     .launchPush = false,
     .side = {{.launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
              {.launchX = 40, .push = N, .pictureFor = kType1, .lightningFor = kNoType, .points = 0}}},
    {.scene = 9,
     .placesEveryEntry = true,
     .points = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}},
     .drain = 150,
     .launchPush = false,
     .side = {{.launchX = -40, .push = N, .pictureFor = kNoType, .lightningFor = kEveryType},
              {.launchX = 40, .push = N, .pictureFor = kNoType, .lightningFor = kNoType}}},
};

constexpr int RowIndex(int scene) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    if (kRows[i].scene == scene) return i;
  return -1;
}

constexpr int ListIndex(int scene) {
  for (int i = 0; i < BossCount; ++i)
    if (BossOrder[i] == scene) return i;
  return -1;
}

// A boss that joins the list without a row, or a named boss that is not in
// the list, does not compile.
constexpr bool EveryBossHasARow() {
  for (int scene : BossOrder)
    if (RowIndex(scene) < 0) return false;
  return true;
}
static_assert(EveryBossHasARow(), "a boss of the boss list has no laser row");
#define ZV_CHECK_NAMED_BOSS(scene) \
  static_assert(ListIndex(scene) >= 0, "a boss with named laser operations is not in the boss list");
ZV_BOSS_LASERS(ZV_CHECK_NAMED_BOSS)
#undef ZV_CHECK_NAMED_BOSS

// A row with its boss and its laser pair: the boss's state, lock tables and
// sight box come from the boss's own row.
struct BossLasers {
  const BossLockRow& row;
  const BossDef& boss;
  LaserPair& lasers;
  LockOnTarget* Marks(int side) const { return side == kLeft ? boss.locks.left : boss.locks.right; }
  LockOnShot* Lasers(int side) const { return lasers[side]; }
  int Count() const { return boss.locks.count; }
};

// The checks above make both indexes valid for every scene passed here.
BossLasers Of(int scene) {
  const int listed = ListIndex(scene);
  return {kRows[RowIndex(scene)], *BossList[listed], Lasers[listed]};
}
BossLasers Of(const BossDef& boss) { return Of(boss.scene); }

// An entry that is already locked keeps its place, so lock points do not
// follow the boss.
void Lock(const BossLasers& b, int sideIndex, int entry) {
  LockOnTarget* marks = b.Marks(sideIndex);
  if (!LockOn_SlotInTable(entry, b.Count()) || marks[entry].locked != 0) return;
  marks[entry].locked = 1;
  const int bx = static_cast<int>(b.boss.state->x), by = static_cast<int>(b.boss.state->y);
  const int first = b.row.placesEveryEntry ? 0 : entry;
  const int last = b.row.placesEveryEntry ? b.Count() - 1 : entry;
  for (int i = first; i <= last; ++i) {
    marks[i].x = bx + b.row.points[i].x;
    marks[i].y = by + b.row.points[i].y;
  }
}

void Sight(const BossLasers& b, int px, int py) {
  const BossState& s = *b.boss.state;
  if (s.noHit != 0 || s.y < kSightTop) return;
  const int bx = static_cast<int>(s.x), by = static_cast<int>(s.y);
  const BossSightBox& box = b.boss.sight;
  const bool inside =
      px >= bx + kSightInset && px <= bx + box.right && py >= by + kSightInset && py <= by + box.bottom;
  if (!inside) return;
  for (int i = 0; i < b.Count(); ++i) {
    Lock(b, kLeft, i);
    Lock(b, kRight, i);
  }
}

void Fire(const BossLasers& b, int sideIndex) {
  const LaserSide& side = b.row.side[sideIndex];
  const LockOnTarget* marks = b.Marks(sideIndex);
  for (int i = 0; i < b.Count(); ++i) {
    LockOnShot& l = b.Lasers(sideIndex)[i];
    const LockOnTarget& m = marks[i];
    if (!LockOn_InRange(m, LockOnRangeX) || l.active != 0 || m.locked == 0) continue;
    l.active = 1;
    l.x = PlayerX + 20 + static_cast<float>(side.launchX);
    l.y = PlayerY + kLaunchY;
    l.speed = kLaunchSpeed;
    if (!b.row.launchPush) continue;
    l.timer = 0;
    // Only the left group keeps its launch offset for the lightning.
    if (sideIndex == kLeft) LockOnShot_KeepLaunchOffset(l, m);
  }
}

void Push(LockOnShot& l, PushSide side) {
  l.timer += kPushClockRate * FrameDelta;
  if (l.timer <= kPushWindow)
    LockOnShot_Push(l, side, kPushSideways, kPushDown);
  else
    l.timer = kPushDone;
}

void Move(const BossLasers& b, int sideIndex) {
  const LaserSide& side = b.row.side[sideIndex];
  LockOnTarget* marks = b.Marks(sideIndex);
  for (int i = 0; i < b.Count(); ++i) {
    LockOnShot& l = b.Lasers(sideIndex)[i];
    LockOnTarget& m = marks[i];
    if (l.active != 0) {
      if (LockOn_InRange(m, LockOnRangeX)) {
        LockOnShot_Aim(l, m);
        if (b.row.launchPush) Push(l, side.push);
      }
      LockOnShot_Fly(l);
    }
    if (!LockOnShot_Survives(l, LockOnRangeX)) continue;
    if (!LockOnShot_Touches(l, m, kContactYMin)) continue;
    LockOnShot_Strike(l, m);
    Boss_SetHit(b.boss);
    if (side.points > 0) Score_Add(side.points);
    b.boss.state->hp -= b.row.drain * FrameDelta;
  }
}

bool DrawnFor(int types) { return types == kEveryType || (ShipType >= 0 && ShipType < 31 && (types >> ShipType) & 1); }

void Draw(const BossLasers& b, int sideIndex) {
  const LaserSide& side = b.row.side[sideIndex];
  const LockOnTarget* marks = b.Marks(sideIndex);
  for (int i = 0; i < b.Count(); ++i) {
    const LockOnShot& l = b.Lasers(sideIndex)[i];
    if (l.active == 0) continue;
    if (DrawnFor(side.pictureFor)) LockOnShot_DrawPicture(l);
    if (DrawnFor(side.lightningFor)) LockOnShot_DrawLightning(l, marks[i]);
  }
}

}  // namespace

#define ZV_DEFINE_BOSS_ENTRY_POINTS(scene)                                             \
  void LockOnSc##scene##BossL_Lock(int entry) { Lock(Of(scene), kLeft, entry); }  \
  void LockOnSc##scene##BossR_Lock(int entry) { Lock(Of(scene), kRight, entry); } \
  void LockOnSc##scene##BossL_Fire() { Fire(Of(scene), kLeft); }                  \
  void LockOnSc##scene##BossR_Fire() { Fire(Of(scene), kRight); }                 \
  void LockOnSc##scene##BossL_Move() { Move(Of(scene), kLeft); }                  \
  void LockOnSc##scene##BossR_Move() { Move(Of(scene), kRight); }                 \
  void LockOnSc##scene##BossL_Draw() { Draw(Of(scene), kLeft); }                  \
  void LockOnSc##scene##BossR_Draw() { Draw(Of(scene), kRight); }
ZV_BOSS_LASERS(ZV_DEFINE_BOSS_ENTRY_POINTS)
#undef ZV_DEFINE_BOSS_ENTRY_POINTS

void LockOn_BossSight() {
  // The middle of a 300 x 240 sight whose corner is the ship's, for every
  // ship type: a replay started from the title has none chosen.
  const int px = static_cast<int>(PlayerX) + kSightDx, py = static_cast<int>(PlayerY) + kSightDy;
  for (const BossDef* boss : BossList) Sight(Of(*boss), px, py);
}

void LockOn_FireBossLasers() {
  for (const BossDef* boss : BossList) {
    Fire(Of(*boss), kLeft);
    Fire(Of(*boss), kRight);
  }
}

void BossLasers_ParkAll() {
  for (const BossDef* boss : BossList)
    for (int side : {kLeft, kRight}) LockOnShots_Park(Of(*boss).Lasers(side), boss->locks.count);
}


LockOnShot* BossLasers_Group(const BossDef& boss, int side) { return Of(boss).Lasers(side == 0 ? kLeft : kRight); }

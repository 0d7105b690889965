#include "player/lock_lasers_boss.h"

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "player/player_state.h"
#include "player/score.h"
#include "stages/common/boss_list.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene9/sc9_boss.h"
#include "stages/stage1/sc2_boss.h"
#include "stages/stage2/sc3_boss.h"
#include "stages/stage3/sc5_boss.h"
#include "stages/stage4/sc6_boss.h"
#include "stages/stage5/sc8_boss.h"

#define ZV_DEFINE_BOSS_LASERS(boss)                        \
  LockOnShot boss##BossLockOnShotsL[boss##BossLockPoints]; \
  LockOnShot boss##BossLockOnShotsR[boss##BossLockPoints];
ZV_BOSS_LASERS(ZV_DEFINE_BOSS_LASERS)
#undef ZV_DEFINE_BOSS_LASERS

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

struct LaserSide {
  LockOnShot* lasers;
  int launchX;  // from the ship's nose
  PushSide push;
  int pictureFor, lightningFor;
  int points = kLaserPoints;  // per contact
};

// What the lasers need of a boss besides its row: where its lock points
// lie, what a contact drains, and each side's group.
struct BossLockRow {
  const BossDef* boss;
  // The scene-2 boss's setters place only the entry they lock; the others
  // place the whole table at once.
  bool placesEveryEntry;
  LockPoint points[BossMaxLockPoints];
  float drain;  // hit points per contact, times FrameDelta
  bool launchPush;
  LaserSide side[2];
};

constexpr PushSide L = PushSide::Left, R = PushSide::Right, N = PushSide::None;

const BossLockRow Sc2Row{
    .boss = &Sc2Boss,
    .placesEveryEntry = false,
    .points = {{190, 150}, {190, 150}, {190, 150}},
    .drain = 100,
    .launchPush = true,
    .side = {{.lasers = Sc2BossLockOnShotsL, .launchX = -5, .push = L, .pictureFor = kType1, .lightningFor = kType1},
             {.lasers = Sc2BossLockOnShotsR, .launchX = 5, .push = R, .pictureFor = kType1, .lightningFor = kNoType}}};
// Both of this boss's groups are pushed to the left.
const BossLockRow Sc4Row{
    .boss = &Sc4Boss,
    .placesEveryEntry = true,
    .points = {{190, 160}, {120, 120}, {260, 120}},
    .drain = 150,
    .launchPush = true,
    .side = {{.lasers = Sc4BossLockOnShotsL, .launchX = -40, .push = L, .pictureFor = kType1, .lightningFor = kType1},
             {.lasers = Sc4BossLockOnShotsR, .launchX = 40, .push = L, .pictureFor = kType1, .lightningFor = kNoType}}};
// This boss's right group scores nothing, as the boss's own rules have it.
const BossLockRow Sc8Row{
    .boss = &Sc8Boss,
    .placesEveryEntry = true,
    .points = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}},
    .drain = 150,
    .launchPush = false,
    .side = {{.lasers = Sc8BossLockOnShotsL, .launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
             {.lasers = Sc8BossLockOnShotsR, .launchX = 40, .push = N,
              .pictureFor = kType1, .lightningFor = kNoType, .points = 0}}};
const BossLockRow Sc5Row{
    .boss = &Sc5Boss,
    .placesEveryEntry = true,
    .points = {{190, 180}, {20, 140}, {360, 140}},
    .drain = 150,
    .launchPush = true,
    .side = {{.lasers = Sc5BossLockOnShotsL, .launchX = -40, .push = L, .pictureFor = kType2, .lightningFor = kType1},
             {.lasers = Sc5BossLockOnShotsR, .launchX = 40, .push = R, .pictureFor = kType2, .lightningFor = kNoType}}};
const BossLockRow Sc6Row{
    .boss = &Sc6Boss,
    .placesEveryEntry = true,
    .points = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}},
    .drain = 150,
    .launchPush = false,
    .side = {{.lasers = Sc6BossLockOnShotsL, .launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
             {.lasers = Sc6BossLockOnShotsR, .launchX = 40, .push = N, .pictureFor = kType1, .lightningFor = kNoType}}};
// Both tables get the same nine points, the ninth at (320, 70).
const BossLockRow Sc7Row{
    .boss = &Sc7Boss,
    .placesEveryEntry = true,
    .points = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110}, {120, 120}, {280, 120}, {80, 70},
               {320, 70}},
    .drain = 150,
    .launchPush = false,
    .side = {{.lasers = Sc7BossLockOnShotsL, .launchX = -40, .push = N, .pictureFor = kType1, .lightningFor = kType2},
             {.lasers = Sc7BossLockOnShotsR, .launchX = 40, .push = N, .pictureFor = kType1, .lightningFor = kNoType}}};
const BossLockRow Sc3Row{
    .boss = &Sc3Boss,
    .placesEveryEntry = true,
    .points = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}},
    .drain = 150,
    .launchPush = true,
    .side = {{.lasers = Sc3BossLockOnShotsL, .launchX = -40, .push = L, .pictureFor = kNoType, .lightningFor = kType1},
             {.lasers = Sc3BossLockOnShotsR, .launchX = 40, .push = R,
              .pictureFor = kNoType, .lightningFor = kNoType}}};
const BossLockRow Sc9Row{
    .boss = &Sc9Boss,
    .placesEveryEntry = true,
    .points = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}},
    .drain = 150,
    .launchPush = false,
    .side = {{.lasers = Sc9BossLockOnShotsL, .launchX = -40, .push = N,
              .pictureFor = kNoType, .lightningFor = kEveryType},
             {.lasers = Sc9BossLockOnShotsR, .launchX = 40, .push = N,
              .pictureFor = kNoType, .lightningFor = kNoType}}};

const BossLockRow* const kRows[] = {&Sc2Row, &Sc4Row, &Sc8Row, &Sc5Row, &Sc6Row, &Sc7Row, &Sc3Row, &Sc9Row};

// Every boss of the list has a row; the lasers go through the list for
// their order.
const BossLockRow& RowOf(const BossDef& boss) {
  for (const BossLockRow* row : kRows)
    if (row->boss == &boss) return *row;
  return *kRows[0];
}

LockOnTarget* Marks(const BossLockRow& row, int sideIndex) {
  return sideIndex == kLeft ? row.boss->locks.left : row.boss->locks.right;
}
int Count(const BossLockRow& row) { return row.boss->locks.count; }

// An entry that is already locked keeps its place, so lock points do not
// follow the boss.
void Lock(const BossLockRow& row, int sideIndex, int entry) {
  LockOnTarget* marks = Marks(row, sideIndex);
  if (entry < 0 || entry >= Count(row) || marks[entry].locked != 0) return;
  marks[entry].locked = 1;
  const BossState& b = *row.boss->state;
  const int bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
  const int first = row.placesEveryEntry ? 0 : entry;
  const int last = row.placesEveryEntry ? Count(row) - 1 : entry;
  for (int i = first; i <= last; ++i) {
    marks[i].x = bx + row.points[i].x;
    marks[i].y = by + row.points[i].y;
  }
}

void Sight(const BossLockRow& row, int px, int py) {
  const BossState& b = *row.boss->state;
  if (b.noHit != 0 || b.y < kSightTop) return;
  const int bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
  const BossSightBox& box = row.boss->sight;
  const bool inside =
      px >= bx + kSightInset && px <= bx + box.right && py >= by + kSightInset && py <= by + box.bottom;
  if (!inside) return;
  for (int i = 0; i < Count(row); ++i) {
    Lock(row, kLeft, i);
    Lock(row, kRight, i);
  }
}

void Fire(const BossLockRow& row, int sideIndex) {
  const LaserSide& side = row.side[sideIndex];
  const LockOnTarget* marks = Marks(row, sideIndex);
  for (int i = 0; i < Count(row); ++i) {
    LockOnShot& l = side.lasers[i];
    const LockOnTarget& m = marks[i];
    if (!LockOn_InRange(m, LockOnRangeX) || l.active != 0 || m.locked == 0) continue;
    l.active = 1;
    l.x = PlayerX + 20 + static_cast<float>(side.launchX);
    l.y = PlayerY + kLaunchY;
    l.speed = kLaunchSpeed;
    if (!row.launchPush) continue;
    l.timer = 0;
    // Only the left group keeps its launch offset for the lightning.
    if (sideIndex == kLeft) {
      l.launchDx = static_cast<float>(m.x + 20) - l.x;
      l.launchDy = static_cast<float>(m.y + 20) - l.y;
    }
  }
}

void Push(LockOnShot& l, PushSide side) {
  l.timer += kPushClockRate * FrameDelta;
  if (l.timer <= kPushWindow)
    LockOnShot_Push(l, side, kPushSideways, kPushDown);
  else
    l.timer = kPushDone;
}

void Move(const BossLockRow& row, int sideIndex) {
  const LaserSide& side = row.side[sideIndex];
  LockOnTarget* marks = Marks(row, sideIndex);
  for (int i = 0; i < Count(row); ++i) {
    LockOnShot& l = side.lasers[i];
    LockOnTarget& m = marks[i];
    if (l.active != 0) {
      if (LockOn_InRange(m, LockOnRangeX)) {
        LockOnShot_Aim(l, m);
        if (row.launchPush) Push(l, side.push);
      }
      LockOnShot_Fly(l);
    }
    if (!LockOnShot_Survives(l, LockOnRangeX)) continue;
    if (!LockOnShot_Touches(l, m, kContactYMin)) continue;
    LockOnShot_Strike(l, m);
    Boss_SetHit(*row.boss);
    if (side.points > 0) Score_Add(side.points);
    row.boss->state->hp -= row.drain * FrameDelta;
  }
}

bool DrawnFor(int types) { return types == kEveryType || (ShipType >= 0 && ShipType < 31 && (types >> ShipType) & 1); }

void Draw(const BossLockRow& row, int sideIndex) {
  const LaserSide& side = row.side[sideIndex];
  const LockOnTarget* marks = Marks(row, sideIndex);
  for (int i = 0; i < Count(row); ++i) {
    const LockOnShot& l = side.lasers[i];
    if (l.active == 0) continue;
    if (DrawnFor(side.pictureFor)) LockOnShot_DrawPicture(l);
    if (DrawnFor(side.lightningFor)) LockOnShot_DrawLightning(l, marks[i]);
  }
}

}  // namespace

#define ZV_DEFINE_BOSS_ENTRY_POINTS(boss)                                \
  void LockOn##boss##BossL_Lock(int entry) { Lock(boss##Row, kLeft, entry); }    \
  void LockOn##boss##BossR_Lock(int entry) { Lock(boss##Row, kRight, entry); }   \
  void LockOn##boss##BossL_Fire() { Fire(boss##Row, kLeft); }                    \
  void LockOn##boss##BossR_Fire() { Fire(boss##Row, kRight); }                   \
  void LockOn##boss##BossL_Move() { Move(boss##Row, kLeft); }                    \
  void LockOn##boss##BossR_Move() { Move(boss##Row, kRight); }                   \
  void LockOn##boss##BossL_Draw() { Draw(boss##Row, kLeft); }                    \
  void LockOn##boss##BossR_Draw() { Draw(boss##Row, kRight); }
ZV_BOSS_LASERS(ZV_DEFINE_BOSS_ENTRY_POINTS)
#undef ZV_DEFINE_BOSS_ENTRY_POINTS

void LockOn_BossSight() {
  // The middle of a 300 x 240 sight whose corner is the ship's, for every
  // ship type: a replay started from the title has none chosen.
  const int px = static_cast<int>(PlayerX) + kSightDx, py = static_cast<int>(PlayerY) + kSightDy;
  for (const BossDef* boss : BossList) Sight(RowOf(*boss), px, py);
}

void LockOn_FireBossLasers() {
  for (const BossDef* boss : BossList) {
    Fire(RowOf(*boss), kLeft);
    Fire(RowOf(*boss), kRight);
  }
}

void BossLasers_ParkAll() {
  for (const BossDef* boss : BossList)
    for (const LaserSide& side : RowOf(*boss).side) LockOnShots_Park(side.lasers, boss->locks.count);
}


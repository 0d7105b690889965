#include "player/shot_update.h"

#include <iterator>

#include "engine/qz_system.h"
#include "player/collision_hits.h"
#include "player/player_state.h"
#include "player/power_item.h"
#include "player/score.h"
#include "player/shot_tables.h"
#include "player/shot_volley_table.h"

namespace {

// ---- the volley's paths ----

// The path clock runs 20 units a second; each closed band of it holds one
// integer step per frame. Between two bands the shot stands still.
constexpr float kPathRate = 20;

struct PathBand {
  float low, high;
  int dx, dy;
};

// Out to the left, up, then bending right. The wide groups keep bending to
// 5 pixels a frame; the narrow ones settle at 3.
constexpr PathBand kWidePath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},   {7, 9, -6, -6},   {10, 12, -3, -6}, {13, 15, 0, -6},
    {16, 18, 1, -6}, {19, 21, 2, -6},  {22, 24, 3, -6},  {25, 27, 4, -6},  {28, 200, 5, -6},
};
constexpr PathBand kNarrowPath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6}, {10, 12, -3, -6},
    {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6},
};

struct VolleyGroup {
  const PathBand* path;
  int bandCount;
  int mirror;  // 1, or -1 for the groups that sweep out to the right
};

// Groups A to D in slot order: the second of each pair mirrors the first.
const VolleyGroup kGroups[] = {
    {kWidePath, static_cast<int>(std::size(kWidePath)), 1},
    {kWidePath, static_cast<int>(std::size(kWidePath)), -1},
    {kNarrowPath, static_cast<int>(std::size(kNarrowPath)), 1},
    {kNarrowPath, static_cast<int>(std::size(kNarrowPath)), -1},
};

void FlyVolleyShot(VolleyShot& shot, const VolleyGroup& group) {
  shot.pathClock += FrameDelta * kPathRate;
  for (int i = 0; i < group.bandCount; ++i) {
    const PathBand& band = group.path[i];
    if (band.low <= shot.pathClock && shot.pathClock <= band.high) {
      shot.x += band.dx * group.mirror;
      shot.y += band.dy;
      break;
    }
  }
  if (shot.y < ShotTopLimit) {
    shot.active = 0;
    shot.pathClock = 0;
  }
}

// ---- the four steps ----

// The item counts as caught within 60 pixels of the ship on both axes, once
// it has fallen past the top band of the screen.
void CatchPowerItem() {
  if (PowerItem.active == 0 || !(PowerItem.y > PowerItemCatchTop)) return;
  const int sx = static_cast<int>(PlayerX), sy = static_cast<int>(PlayerY);
  const int ix = static_cast<int>(PowerItem.x), iy = static_cast<int>(PowerItem.y);
  if (ix - PowerItemReach <= sx && sx <= ix + PowerItemReach && iy - PowerItemReach <= sy &&
      sy <= iy + PowerItemReach) {
    PowerItem_Collect();
    Score_Add(PowerItemPoints);
  }
}

// A shot that left the top this frame is still tested where it got to. A
// boss stops an ordinary shot; enemies do not.
void FlyAndTest(PlayerShot (&table)[PlayerShotCount], ShotKind kind) {
  for (int slot = 0; slot < PlayerShotCount; ++slot) {
    PlayerShot& shot = table[slot];
    if (!PlayerShot_Fly(shot, slot)) continue;
    if (Collision_TestPoint(kind, shot.x, shot.y)) shot.active = 0;
  }
}

// Volley shots pass through bosses as well.
void FlyAndTestVolley() {
  for (int slot = 0; slot < VolleyShotCount; ++slot) {
    VolleyShot& shot = VolleyShots[slot];
    if (shot.active == 0) continue;
    FlyVolleyShot(shot, kGroups[slot / VolleyGroupSize]);
    Collision_TestPoint(ShotKind::Volley, shot.x, shot.y);
  }
}

}  // namespace

void PlayerShot_UpdateAndHit() {
  CatchPowerItem();
  FlyAndTest(SubShots, ShotKind::Sub);
  FlyAndTest(MainShots, ShotKind::Main);
  FlyAndTestVolley();
}

// The lock-on weapon's shared parts: the laser record, the sight corner,
// and the rules every laser group follows (launch range, steering, flight,
// retirement, contact, drawing). The family groups and the boss groups are
// rows over these rules.
#pragma once

#include "enemies/families/enemy_record.h"

struct LockOnShot {
  float x, y;  // top-left of the 20x60 laser picture
  int active;  // 1 while the laser flies
  float dx, dy;              // offset to the aim point, worked out on every steered frame
  float launchDx, launchDy;  // the same offset at launch; shapes the lightning
  float angle;               // radians: 0 points right, pi/2 down
  float speed;               // pixels per second
  float timer;               // launch push clock
};

// Top-left corner of the lock-on sight area; only LockOnSight_Follow moves
// it from where the per-stage reset puts it.
extern int LockSightX, LockSightY;

// The sight area's corner from the ship, while it is alive: ahead of the
// ship's nose for the two ship types, unchanged for others. Nothing in the
// game calls it.
void LockOnSight_Follow();
// The per-stage reset's corner, left of and below the field.
void LockOnSight_Reset();

// Whether `slot` is one of the `size` entries of a table. The setters and
// the missile starts take their slot numbers from the caller and do nothing
// for any other number.
constexpr bool LockOn_SlotInTable(int slot, int size) { return slot >= 0 && slot < size; }

// Which side a launch push moves a laser to.
enum class PushSide { None, Left, Right };

// The launch range: a mark strictly inside 0 < x < xBound, 0 < y < 480, the
// same on both screens.
constexpr int LockOnRangeX = 540;
bool LockOn_InRange(const LockOnTarget& mark, int xBound);

// A laser at rest, as retirement leaves it.
void LockOnShot_Rest(LockOnShot& laser);
// The per-stage reset of a laser group: at rest, every aim and the speed
// 0, angle -3 degrees; the push timer keeps its value.
void LockOnShots_Park(LockOnShot* lasers, int count);

// The offset from (x, y) to the point the lock-on weapons fly at: 20
// pixels in from the mark's corner.
struct MarkOffset {
  float dx, dy;
};
MarkOffset LockOn_OffsetToMark(const LockOnTarget& mark, float x, float y);

// Aims the laser at its mark's point.
void LockOnShot_Aim(LockOnShot& laser, const LockOnTarget& mark);
// Keeps the offset from a laser just launched to its mark's point, for the
// lightning.
void LockOnShot_KeepLaunchOffset(LockOnShot& laser, const LockOnTarget& mark);
// One frame of flight along the laser's heading.
void LockOnShot_Fly(LockOnShot& laser);
// Moves `laser` by one frame's launch push to `side`: sideways by
// `sideways` times its speed, down by `down` times its speed.
void LockOnShot_Push(LockOnShot& laser, PushSide side, float sideways, float down);
// Puts a laser that left the lasers' area (right edge xBound), or any laser
// while a bomb runs, at rest. Returns whether it still flies.
bool LockOnShot_Survives(LockOnShot& laser, int xBound);
// Whether the laser's corner lies in its mark's contact window: 10 to 30
// pixels right of the mark's corner and contactYMin to 30 below it.
bool LockOnShot_Touches(const LockOnShot& laser, const LockOnTarget& mark, int contactYMin);
// The end of a laser that reached its mark: the laser at rest, the mark
// freed.
void LockOnShot_Strike(LockOnShot& laser, LockOnTarget& mark);

// The laser picture at the laser's truncated corner.
void LockOnShot_DrawPicture(const LockOnShot& laser);
// The jagged lightning from the ship's nose, shaped by the launch offset,
// to the mark.
void LockOnShot_DrawLightning(const LockOnShot& laser, const LockOnTarget& mark);

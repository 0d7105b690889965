/*
 * Implements the shared lock-on rules that every laser group's row calls into. A group's mover
 * handles each laser per frame: aim while its mark is in range, fly, retire if outside the area
 * via LockOnShot_Survives, then test contact and strike. Parking, resting and striking all send
 * lasers and marks to off-field places, so range and survival tests fail until a launch resets
 * them. The sight corner is the only state shared through this file.
 */
#include "player/lock_on.h"

#include <cmath>
#include <numbers>

#include "enemies/bullets/aiming.h"
#include "engine/qz_draw.h"
#include "engine/qz_gdi.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

// Zero until LockOnSight_Reset or LockOnSight_Follow sets them.
int LockSightX, LockSightY;

namespace {

// A struck mark goes here; its negative x fails LockOn_InRange, so it can no longer launch or
// steer a laser until it is moved back into range.
constexpr int kMarkParkX = -500, kMarkParkY = 500;
// Far below kAreaBottom, so LockOnShot_Survives retires a resting laser again on every check.
constexpr float kRestX = -500, kRestY = 2550;
// -3 degrees in radians.
constexpr float kRestAngle = -3 * std::numbers::pi_v<float> / 180;
// The lock-on weapons fly at the point this far in from a mark's corner.
constexpr int kAimInset = 20;
// The lasers' area: the same on both screens.
constexpr int kRangeBottom = 480;
// A laser leaves on the left once x + 20 < 100, that is x < 80.
constexpr float kAreaLeft = 100, kAreaBottom = 480;
constexpr float kLaserWidth = 20;
// Example: mark at (200, 100), laser at (215, 125), contactYMin 20: rx 15 and ry 25 both fall
// inside, so it touches.
constexpr int kContactLeft = 10, kContactRight = 30, kContactBottom = 30;
constexpr int kPictureW = 20, kPictureH = 60;

// Example: ship type 1 at (320, 600) puts the sight corner at (30, 100).
struct SightOffset {
  int dx, dy;
};
// From the ship's truncated corner, per ship type (1 and 2).
constexpr SightOffset kSightOffsets[] = {{-290, -500}, {-120, -270}};

}  // namespace

// While the ship is dead, or for other ship types, the corner stays where it was.
void LockOnSight_Follow() {
  if (PlayerAlive == 0 || (ShipType != 1 && ShipType != 2)) return;
  const SightOffset& o = kSightOffsets[ShipType - 1];
  LockSightX = static_cast<int>(PlayerX) + o.dx;
  LockSightY = static_cast<int>(PlayerY) + o.dy;
}

void LockOnSight_Reset() {
  LockSightX = -500;
  LockSightY = 500;
}

// The comparisons are strict: a mark at exactly x 0 is out of range.
bool LockOn_InRange(const LockOnTarget& mark, int xBound) {
  return mark.x > 0 && mark.x < xBound && mark.y > 0 && mark.y < kRangeBottom;
}

void LockOnShot_Rest(LockOnShot& laser) {
  laser.active = 0;
  laser.x = kRestX;
  laser.y = kRestY;
}

void LockOnShots_Park(LockOnShot* lasers, int count) {
  for (int i = 0; i < count; ++i) {
    LockOnShot& l = lasers[i];
    LockOnShot_Rest(l);
    l.dx = l.dy = l.launchDx = l.launchDy = l.speed = 0;
    l.angle = kRestAngle;
  }
}

// Example: mark (100, 50) and point (60, 30) give (60, 40).
MarkOffset LockOn_OffsetToMark(const LockOnTarget& mark, float x, float y) {
  return {static_cast<float>(mark.x + kAimInset) - x, static_cast<float>(mark.y + kAimInset) - y};
}

void LockOnShot_Aim(LockOnShot& laser, const LockOnTarget& mark) {
  const MarkOffset o = LockOn_OffsetToMark(mark, laser.x, laser.y);
  laser.dx = o.dx;
  laser.dy = o.dy;
  laser.angle = Aim_Heading(o.dx, o.dy);
}

void LockOnShot_KeepLaunchOffset(LockOnShot& laser, const LockOnTarget& mark) {
  const MarkOffset o = LockOn_OffsetToMark(mark, laser.x, laser.y);
  laser.launchDx = o.dx;
  laser.launchDy = o.dy;
}

// Screen y grows downward, so a positive sine moves the laser down.
void LockOnShot_Fly(LockOnShot& laser) {
  laser.y += std::sin(laser.angle) * laser.speed * FrameDelta;
  laser.x += std::cos(laser.angle) * laser.speed * FrameDelta;
}

// Example: speed 600 and FrameDelta 1/60 give a step of 10, so the push is 5 pixels sideways and 1
// pixel down.
void LockOnShot_Push(LockOnShot& laser, PushSide side, float sideways, float down) {
  const float step = laser.speed * FrameDelta;
  if (side == PushSide::Left) laser.x -= step * sideways;
  if (side == PushSide::Right) laser.x += step * sideways;
  laser.y += step * down;
}

// A bomb puts every laser checked at rest, in range or not.
bool LockOnShot_Survives(LockOnShot& laser, int xBound) {
  if (laser.x + kLaserWidth < kAreaLeft || laser.x > static_cast<float>(xBound) || laser.y + kLaserWidth < 0 ||
      laser.y > kAreaBottom || BombActive == 1) {
    LockOnShot_Rest(laser);
    return false;
  }
  return laser.active != 0;
}

bool LockOnShot_Touches(const LockOnShot& laser, const LockOnTarget& mark, int contactYMin) {
  const float rx = laser.x - static_cast<float>(mark.x), ry = laser.y - static_cast<float>(mark.y);
  return rx >= kContactLeft && rx <= kContactRight && ry >= static_cast<float>(contactYMin) && ry <= kContactBottom;
}

void LockOnShot_Strike(LockOnShot& laser, LockOnTarget& mark) {
  LockOnShot_Rest(laser);
  mark.locked = 0;
  mark.x = kMarkParkX;
  mark.y = kMarkParkY;
}

void LockOnShot_DrawPicture(const LockOnShot& laser) {
  qzDraw::Blit(static_cast<int>(laser.x), static_cast<int>(laser.y), SpriteAssets::FLZ01_l, 0, 0, kPictureW,
               kPictureH);
}

namespace {

// Red in the low byte and blue in the third, the GDI colour layout.
constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

}  // namespace

void LockOnShot_DrawLightning(const LockOnShot& laser, const LockOnTarget& mark) {
  // The draws in this order: the nose's jitter right, then left, then the
  // two colour shades.
  int x0 = static_cast<int>(PlayerX) + 27;
  // The two draws leave a net jitter of -4 to +4 pixels.
  x0 += qzRandom::Next() % 5;
  x0 -= qzRandom::Next() % 5;
  const int y0 = static_cast<int>(PlayerY) + 40;
  const int DX = static_cast<int>(laser.launchDx), DY = static_cast<int>(laser.launchDy);
  const int r1 = qzRandom::Next() % 100;
  const int r2 = qzRandom::Next() % 100;
  // Integer ninths of the launch offset; DX 90 gives a 20, b 30, c 10, so the points step right to
  // x0+50, x0+80 and x0+90.
  const int a = 2 * DX / 9, b = 3 * DX / 9, c = DX / 9, e = DY / 9, f = 2 * DY / 9;
  const GdiPoint points[] = {
      {x0, y0},
      {x0 + a + b, y0},
      {x0 + a + 2 * b, y0 + e},
      {x0 + a + 2 * b + c, y0 + 2 * e},
      {x0 + a + 2 * b + c, y0 + 2 * e + f},
      {x0 + a + 2 * b, y0 + 2 * e + 2 * f},
      {x0 + a + 2 * b, y0 + 2 * e + 3 * f},
      {mark.x + 29, mark.y + 29},
  };
  // Seven segments join the eight points, tapering from 7 to 2 pixels wide; green varies from 56
  // to 155 and, after the first segment, blue from 156 to 255.
  constexpr int kWidths[] = {7, 6, 5, 4, 3, 2, 2};
  for (int s = 0; s < 7; ++s) {
    const uint32_t colour = s == 0 ? Rgb(0, 155 - r1, 255) : Rgb(0, 155 - r1, 255 - r2);
    qzDraw::Line(points[s].x, points[s].y, points[s + 1].x, points[s + 1].y, colour, kWidths[s]);
  }
}

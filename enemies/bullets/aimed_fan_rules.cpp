/*
 * Shared routines of the scheduled aimed kinds: a launch that only takes free records, a move that
 * frees shots past the field or under the bomb, the turned and strip drawings, and a park that
 * also zeroes the launch counters.
 */
#include "enemies/bullets/aimed_fan_rules.h"

#include <cmath>
#include <numbers>

#include "engine/qz_blend.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

namespace {


// With margin 30, y = -30 stays in bounds and y = -31 is out; the right and bottom limits ignore
// the margin.
bool OutOfBounds(const AimedShotRecord& r, float margin) {
  return r.x > static_cast<float>(ScreenLayout.rightOffscreen) || r.x < -margin || r.y > BottomY(600) ||
         r.y < -margin;
}

}  // namespace

void AimedLaunch_AtShip(AimedShotRecord& r, float x, float y, float speed, float aimOffset, float turn) {
  if (r.active != 0) return;
  r.active = 1;
  r.x = x;
  r.y = y;
  r.x0 = x;
  r.y0 = y;
  r.speed = speed;
  Aim_AtShip(r, aimOffset, turn);
}

void AimedFlight_Move(AimedShotRecord* records, int count, const AimedFlightBounds& bounds, int sense) {
  for (int i = 0; i < count; ++i) {
    AimedShotRecord& r = records[i];
    if (r.active == 0) continue;
    if (sense > 0) {
      Aim_Fly(r);
    } else {
      // Against the heading: the negated aimed step, x by -cos and y by -sin of the heading, times
      // speed and frame time.
      r.y -= std::sin(r.heading) * r.speed * FrameDelta;
      r.x -= std::cos(r.heading) * r.speed * FrameDelta;
    }
    if (OutOfBounds(r, bounds.margin) || (bounds.bombClear && BombActive == 1)) BulletRules_Free(r);
    BulletRules_ShipTest(r.x, r.y, bounds.box);
  }
}

void AimedTurned_Draw(const AimedShotRecord& r, int object, float angleBase, int headingSign, int size) {
  int x = static_cast<int>(r.x);
  int y = static_cast<int>(r.y);
  // Angles outside 0..359 (a turned fan, a parked record) are taken modulo
  // 360 by the rotated blit.
  int angle = static_cast<int>(angleBase + static_cast<float>(headingSign) * r.heading * 180 / std::numbers::pi_v<float>);
  // Example: base 270, heading pi/2 and sign -1 give 270 - 90 = 180 degrees.
  qzDraw::BlitRotate(x, y, x + size, y + size, angle, object, 0, 0, size, size);
}

void AimedStrip_DrawAll(AimedShotRecord* records, int count, int object, int cell, int cells) {
  for (int i = 0; i < count; ++i) {
    AimedShotRecord& r = records[i];
    int left = cells > 1 ? cell * r.animFrame : 0;
    qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), object, left, 0, left + cell, cell);
    // Wraps the cell: with 16 cells, frame 15 steps to 16 and goes back to 0.
    if (cells > 1 && ++r.animFrame >= cells) r.animFrame = 0;
  }
}

void AimedScheduled_Park(AimedShotRecord* records, int count, int animRandom) {
  AimedShotRecords_Park(records, count, AimedParkRule{animRandom, true});
  for (int i = 0; i < count; ++i) records[i].launchCounter = 0;
}

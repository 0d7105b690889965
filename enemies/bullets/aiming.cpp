/*
 * Computes aim headings, flies records along them, draws rotated pictures, and parks records for a
 * new stage. Aim_AtShip stores the aim vector and heading once, at launch. After that, Aim_Fly
 * uses only the heading and speed each frame, so a shot does not follow the ship after it leaves.
 */
#include "enemies/bullets/aiming.h"

#include <cmath>
#include <numbers>

#include "engine/qz_random.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "player/player_state.h"

float Aim_Heading(float dx, float dy) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // dx 0 gives pi/2 before the correction below; when dy <= 0 the half turn makes it 3pi/2,
  // straight up.
  float heading = dx == 0 ? kPi / 2 : std::atan(dy / dx);
  // atan covers only the right half-plane; the left half, and straight up,
  // need the half turn.
  if ((dx <= 0 && dy <= 0) || (dx < 0 && dy > 0)) heading += kPi;
  return heading;
}

void Aim_AtShip(AimedShotRecord& r, float k, float turn) {
  r.dx = PlayerX + k - r.x;
  r.dy = PlayerY + k - r.y;
  r.heading = Aim_Heading(r.dx, r.dy) + turn;
}

void Aim_Fly(AimedShotRecord& r) {
  r.y += std::sin(r.heading) * r.speed * FrameDelta;
  r.x += std::cos(r.heading) * r.speed * FrameDelta;
}

void Aim_DrawRotated(const AimedShotRecord& r, int object, int w, int h) {
  int x = static_cast<int>(r.x);
  int y = static_cast<int>(r.y);
  // Heading pi/2 (straight down) becomes 90 degrees, so the picture is turned by 270 - 90 = 180.
  int degrees = static_cast<int>(static_cast<double>(r.heading) * 180 / std::numbers::pi);
  // The picture points up at angle 0; the engine takes any angle modulo 360.
  qzDraw::BlitRotate(x, y, x + w, y + h, 270 - degrees, object, 0, 0, w, h);
}

void AimedShotRecords_Park(AimedShotRecord* records, int count, AimedParkRule rule) {
  for (int i = 0; i < count; ++i) {
    AimedShotRecord& r = records[i];
    // An animRandom of 0 avoids the modulo and leaves cell 0.
    r.animFrame = rule.animRandom > 0 ? qzRandom::Next() % rule.animRandom : 0;
    BulletRules_Free(r);
    // Without clearsAim, the aim vector, launch point, speed and heading keep their last values.
    if (!rule.clearsAim) continue;
    r.dx = r.dy = r.x0 = r.y0 = r.speed = 0;
    r.heading = AimedRestHeading;
  }
}

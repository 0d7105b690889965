/*
 * Runs the curling whip sets. Fire launches every free segment of each group from its owner slot's
 * muzzle. Move flies the active segments, frees a group once its segment 0 is out of the screen,
 * and tests the ship. Draw rotates each flying segment to its heading, and Park resets them all.
 */
#include "enemies/bullets/curling_whip.h"

#include <cmath>
#include <numbers>

#include "enemies/bullets/bullet_rules.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSize = 30;
constexpr float kTurnTimerRate = 20;
constexpr ShipBox kBox{0, 30, 10, 30};

// The sense times a fifth of pi: -1 gives -pi/5 (-36 degrees), +1 gives pi/5.
float StartHeading(const CurlingWhipSet& set) { return static_cast<float>(set.sense) * kPi / 5; }

bool OutOfScreen(const WhipSegment& s) {
  // A segment counts as out on the left or top only once its whole 30-pixel picture is past that
  // edge.
  return s.x + kSize < 0 || s.x > ScreenLayout.rightOffscreen || s.y + kSize < 0 || s.y > BottomY(600);
}

// Back to the launch values; the position stays where the segment was.
void Release(const CurlingWhipSet& set, WhipSegment& s) {
  s.active = 0;
  s.turnTimer = 0;
  s.heading = StartHeading(set);
  s.driftX = 0;
  s.driftY = 0;
}

void Fly(const CurlingWhipSet& set, WhipSegment& s, int j) {
  float sense = static_cast<float>(set.sense);
  s.y += sense * std::sin(s.heading) * s.speed * FrameDelta;
  s.x += sense * std::cos(s.heading) * s.speed * FrameDelta;
  s.turnTimer += kTurnTimerRate * FrameDelta;
  // Turning lasts while the timer is between 0 and turnLimit; at 20 units a second and a limit of
  // 17 that is about 0.85 seconds, after which the next line holds the timer just past the limit.
  if (0 <= s.turnTimer && s.turnTimer <= set.turnLimit) s.heading += sense * set.turnStep;
  if (s.turnTimer >= set.turnLimit) s.turnTimer = set.turnLimit + 1;
  // The drift applied is the one stored by the move before, so it starts
  // on the second move after the launch.
  float drift = static_cast<float>(16 - 7 * j);
  // Segment j drifts at 16 - 7j, from 16 for segment 0 down to -26 for segment 6, which fans the
  // group out.
  s.y -= s.driftY * FrameDelta;
  s.driftY = drift;
  s.x += sense * s.driftX * FrameDelta;
  s.driftX = drift;
}

}  // namespace

void CurlingWhip_Fire(const CurlingWhipSet& set) {
  for (int g = 0; g < set.groups; ++g)
    for (int j = 0; j < WhipLength; ++j) {
      WhipSegment& s = set.segments[g * WhipLength + j];
      if (s.active != 0) continue;
      s.active = 1;
      s.turnTimer = 0;
      s.heading = StartHeading(set);
      s.driftX = 0;
      s.driftY = 0;
      s.x = set.owner.X(g) + set.offsetX;
      s.y = set.owner.Y(g) + set.offsetY;
      s.speed = set.speeds[j];
    }
}

void CurlingWhip_Move(const CurlingWhipSet& set) {
  for (int g = 0; g < set.groups; ++g) {
    WhipSegment* group = set.segments + g * WhipLength;
    for (int j = 0; j < WhipLength; ++j) {
      WhipSegment& s = group[j];
      if (s.active == 1) Fly(set, s, j);
      // Release keeps segment 0's position, so it stays out and each later segment of the group is
      // released in this same pass.
      if (OutOfScreen(group[0])) Release(set, s);
      BulletRules_ShipTest(s.x, s.y, kBox);
    }
  }
}

void CurlingWhip_Draw(const CurlingWhipSet& set) {
  for (int i = 0; i < set.groups * WhipLength; ++i) {
    const WhipSegment& s = set.segments[i];
    if (s.active == 0) continue;
    float degrees = s.heading * 180 / kPi;
    int angle = static_cast<int>(set.sense < 0 ? -degrees : 360 - degrees);
    int picture = i % WhipLength == WhipLength - 1 ? *set.headPicture : *set.bodyPicture;
    int x = static_cast<int>(s.x);
    int y = static_cast<int>(s.y);
    qzDraw::BlitRotate(x, y, x + kSize, y + kSize, angle, picture, 0, 0, kSize, kSize);
  }
}

void CurlingWhip_Park(const CurlingWhipSet& set) {
  for (int i = 0; i < set.groups * WhipLength; ++i) {
    WhipSegment& s = set.segments[i];
    s.active = 0;
    s.x = BulletParkX;
    s.y = BulletParkY;
    s.turnTimer = s.driftX = s.driftY = s.speed = 0;
    // A heading of -3 degrees; Fire replaces it with the set's start heading.
    s.heading = -3 * kPi / 180;
  }
}

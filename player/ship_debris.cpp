// The death sequence's fragments: every frame all timers advance, a ring
// leaves the ship on the frames 1, 10, 20, 30 and 40, and every fragment is
// drawn additively with the animation of the GFBAK1 sheet.
#include "player/ship_debris.h"

#include <cmath>
#include <numbers>

#include "engine/qz_blend.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

DebrisFragment DebrisFragments[DebrisFragmentCount];

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWaveCount = DebrisFragmentCount / DebrisWaveSize;
constexpr int kWaveStartFrame[kWaveCount] = {1, 10, 20, 30, 40};
// The last ring is the one that costs the lives: one per fragment.
constexpr int kLifeWave = kWaveCount - 1;
constexpr float kLaunchSpeed = 280.0f;
// Each ring turns so that its first fragment heads for this screen point.
constexpr float kAimX = 20.0f, kAimY = 20.0f;
constexpr int kCell = 60;
constexpr int kFramesPerCycle = 15;

void Launch(int i) {
  DebrisFragment& f = DebrisFragments[i];
  if (i / DebrisWaveSize == kLifeWave) Lives -= 1;
  f.launched = 1;
  f.x = PlayerX;
  f.y = PlayerY;
  f.speed = kLaunchSpeed;
  f.dx = kAimX - f.x;
  f.dy = kAimY - f.y;
  float angle = f.dx == 0.0f ? kPi / 2 : std::atan(f.dy / f.dx);
  angle += static_cast<float>(i) * 2 * kPi / DebrisWaveSize;
  // arctan only covers the right half-plane; aims into the left half turn
  // half a circle.
  if ((f.dx <= 0.0f && f.dy <= 0.0f) || (f.dx < 0.0f && f.dy > 0.0f)) angle += kPi;
  f.angle = angle;
}

void Animate(DebrisFragment& f) {
  f.animCounter += 1;
  if (f.animCounter <= 7) {
    f.animColumn += 1;
    f.animRow = 0;
  }
  if (f.animCounter == 8) f.animColumn = 0;
  if (f.animCounter >= 8 && f.animCounter <= 14) {
    f.animColumn += 1;
    f.animRow = 1;
  }
  if (f.animCounter >= kFramesPerCycle) f.animColumn = f.animRow = f.animCounter = 0;
}

void Park(DebrisFragment& f) {
  f.launched = 0;
  f.x = -500.0f;
  f.y = 2550.0f;
}

}  // namespace

void DebrisFragments_Park() {
  for (DebrisFragment& f : DebrisFragments) {
    f = DebrisFragment{};
    Park(f);
    f.angle = -kPi / 60;
  }
}

void Debris_Launch() {
  for (DebrisFragment& f : DebrisFragments) f.waveTimer += 1;
  // All timers started together, so fragment 0's stands for every one.
  if (DebrisFragments[0].waveTimer == DebrisSequenceFrames) {
    PlayerAlive = 1;
    PlayerRespawn = 1;
  }
  for (int i = 0; i < DebrisFragmentCount; ++i) {
    const DebrisFragment& f = DebrisFragments[i];
    if (f.launched == 0 && f.waveTimer == kWaveStartFrame[i / DebrisWaveSize]) Launch(i);
  }
}

void Debris_Draw() {
  for (DebrisFragment& f : DebrisFragments) {
    const int left = kCell * f.animColumn, top = kCell * f.animRow;
    qzDraw::BlitAdd(static_cast<int>(f.x), static_cast<int>(f.y), SpriteAssets::GFBAK1, left, top,
                    left + kCell, top + kCell);
    Animate(f);
  }
}

void Debris_Move() {
  const float right = static_cast<float>(ScreenLayout.rightOffscreen);
  const float bottom = static_cast<float>(BottomY(600));
  for (DebrisFragment& f : DebrisFragments) {
    if (f.launched == 0) continue;
    f.y += std::sin(f.angle) * f.speed * FrameDelta;
    f.x += std::cos(f.angle) * f.speed * FrameDelta;
    if (f.x > right || f.x < -60.0f || f.y > bottom || f.y < -60.0f) Park(f);
  }
}

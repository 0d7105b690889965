#include "player/bomb.h"

#include <cmath>
#include <numbers>

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/collision_hits.h"
#include "player/player_state.h"
#include "stages/common/stage_list.h"

BombFragment BombFragments[BombFragmentCount];

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kParkX = -500, kParkY = 500;
constexpr float kRestAngle = -3 * kPi / 180;
constexpr int kLaunchSpeed = 40;
constexpr int kPicture = 80;
// The picture's centre sits on the ship's centre line, 5 pixels above the
// middle of the 60x70 ship.
constexpr int kLaunchOffset = 10;
// A fragment is free again once its corner passes one of these; the right
// and bottom ones are the screen's own edges.
constexpr int kOffLeft = -80, kOffTop = -80;

// A ring leaves every third tick from 3 to 45; ring 0 is the eighth, so
// the ticks 27 to 45 relaunch rings 1 to 7 and ring 0 flies only once.
constexpr int kRingPeriod = 3;
constexpr int kLastRingTick = 45;
constexpr int kRingCount = BombFragmentCount / BombRingSize;

void LaunchRing(int ring) {
  for (int i = ring * BombRingSize; i < (ring + 1) * BombRingSize; ++i) BombFragment_Launch(i);
}

void Park(BombFragment& f) {
  f.active = 0;
  f.x = kParkX;
  f.y = kParkY;
}

bool OffScreen(const BombFragment& f) {
  return f.x > ScreenLayout.screenWidth || f.x < kOffLeft || f.y > ScreenLayout.screenHeight || f.y < kOffTop;
}

// With no death on, a hit lowers PlayerAlive but never becomes a death: the
// ship flies on and can still bomb.
bool ShipFlies() { return PlayerAlive != 0 || NoDeath == 1; }

// Every condition under which the bomb key may start a bomb. Only a stage
// frame runs the bomb to its end, so a bomb started anywhere else would
// keep the fire off for good. A special volley holds the fire off itself and
// its end clears BombActive, so a bomb started during one would either turn
// the fire back on mid-volley or be cut off unspent.
bool BombMayStart() {
  return Stage_OfScene(SceneNumber) != nullptr && VolleyActive == 0 && BombStock > 0 && BombActive == 0 &&
         ShipFlies() && Paused == 0;
}

void StopBomb() {
  BombActive = 0;
  MainFireEnabled = 1;
  SubFireEnabled = 1;
}

}  // namespace

void Bomb_Start() {
  if (!BombMayStart()) return;
  BombActive = 1;
  BombTick = 0;
  MainFireEnabled = 0;
  SubFireEnabled = 0;
}

void Bomb_Draw() {
  for (const BombFragment& f : BombFragments) qzDraw::Blit(f.x, f.y, SpriteAssets::FBOM1, 0, 0, kPicture, kPicture);
}

void BombFragment_Launch(int i) {
  BombFragment& f = BombFragments[i];
  if (f.active != 0) return;
  f.active = 1;
  f.x = static_cast<int>(PlayerX) - kLaunchOffset;
  f.y = static_cast<int>(PlayerY) - kLaunchOffset;
  f.speed = kLaunchSpeed;
  // Ten headings 36 degrees apart, the first down and to the left.
  f.angle = 5 * kPi / 8 + static_cast<float>(i) * kPi / 5;
}

void Bomb_Fire() {
  BombTick += 1;
  if (BombTick % kRingPeriod == 0 && BombTick <= kLastRingTick) LaunchRing((BombTick / kRingPeriod) % kRingCount);
  if (BombTick == BombLastTick) {
    BombTick = 0;
    StopBomb();
    BombStock -= 1;
  }
  if (BombStock <= 0) StopBomb();
}

void Bomb_Update() {
  for (BombFragment& f : BombFragments) {
    if (f.active == 0) continue;
    f.y += static_cast<int>(std::sin(f.angle) * static_cast<float>(f.speed));
    f.x += static_cast<int>(std::cos(f.angle) * static_cast<float>(f.speed));
    if (OffScreen(f)) {
      Park(f);
      continue;
    }
    // A fragment is never used up by a hit: it hits again on every frame it
    // lies in a box.
    Collision_TestPoint(ShotKind::Bomb, f.x, f.y);
  }
}

void BombFragments_Park() {
  for (BombFragment& f : BombFragments) {
    Park(f);
    f.speed = 0;
    f.angle = kRestAngle;
  }
}

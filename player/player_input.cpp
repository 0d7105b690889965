// The two input readers of the ship's control step: joystick 0, then the
// keyboard and the mouse buttons. Where both set a value, the keyboard's
// stands because it runs last.
#include "engine/qz_globals.h"
#include "engine/qz_input.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "platform/virtual_keys.h"
#include "player/bomb.h"
#include "player/player_fire.h"
#include "player/player_move.h"
#include "player/player_state.h"

namespace {

// Kept from frame to frame: a key acts only once it reads as held.
struct ShipKeys {
  KeyTrackState left, right, up, down, z, x, shift, control, b;
};
ShipKeys gKeys;

// Sideways speed of the 640-wide layers 5 to 8 while the ship is steered
// left; steering right gives the negatives.
constexpr int kFirstSwayLayer = 5;
constexpr float kSwaySpeeds[] = {50.0f, 55.0f, 60.0f, 65.0f};

float ShipSpeed() {
  switch (ShipType) {
    case 1:
      return 160.0f;
    case 2:
      return 200.0f;
    default:
      return 0.0f;
  }
}

bool Held(KeyTrackState s) { return s == KeyTrackHeld; }

void StartVolley() {
  BombActive = 0;
  MainFireEnabled = 0;
  SubFireEnabled = 0;
  BombTick = 0;
  VolleyActive = 1;
  VolleyCounter = 0;
}

void SetSway(float sign) {
  for (int i = 0; i < 4; ++i) {
    BgTile* layer = BgLayer(kFirstSwayLayer + i);
    for (int t = 0; t < BgLayerTiles; ++t) layer[t].swaySpeed = sign * kSwaySpeeds[i];
  }
}

void SteerLeft() {
  PlayerTiltDir = 1;
  PlayerVX = -ShipSpeed();
}

void SteerRight() {
  PlayerTiltDir = -1;
  PlayerVX = ShipSpeed();
}

}  // namespace

void Player_ReadJoystick() {
  int dx = 0, dy = 0;
  qzSystem::JoyDirection(0, dx, dy);
  if (dx == -1) SteerLeft();
  if (dx == 1) SteerRight();
  if (dy == -1) PlayerVY = -ShipSpeed();
  if (dy == 1) PlayerVY = ShipSpeed();
  bool mainDown = qzSystem::JoyButton(0, 1) != 0;
  bool subDown = qzSystem::JoyButton(0, 2) != 0;
  if (qzSystem::JoyButtonState(0, 3) == KeyTrackPressed) Bomb_Start();
  if (VolleyActive == 0 && mainDown && subDown) StartVolley();
  if (MainFireEnabled == 1 && mainDown && ShipType == 1) Player_FireMain();
  if (SubFireEnabled == 1 && subDown && ShipType == 1) Player_FireSub();
}

void Player_ReadKeyboard() {
  ShipKeys& k = gKeys;
  qzSystem::TrackKey(VkLeft, k.left);
  qzSystem::TrackKey(VkRight, k.right);
  qzSystem::TrackKey(VkUp, k.up);
  qzSystem::TrackKey(VkDown, k.down);
  qzSystem::TrackKey('Z', k.z);
  qzSystem::TrackKey('X', k.x);
  qzSystem::TrackKey(VkShift, k.shift);
  qzSystem::TrackKey(VkControl, k.control);
  qzSystem::TrackKey('B', k.b);
  // Keys held through the game-over pause never reach "held"; Ctrl is left
  // out of this, so it still fires.
  if (GameOver != 0) k.up = k.down = k.left = k.right = k.z = k.shift = k.x = KeyTrackUp;

  if (Held(k.left)) {
    SteerLeft();
    SetSway(1.0f);
  }
  if (Held(k.right)) {
    SteerRight();
    SetSway(-1.0f);
  }
  if (Held(k.up)) PlayerVY = -ShipSpeed();
  if (Held(k.down)) PlayerVY = ShipSpeed();

  // A bomb starts on the press itself, once: holding B does not chain
  // bombs.
  if (k.b == KeyTrackPressed) Bomb_Start();
  if (VolleyActive == 0) {
    if ((Held(k.x) && Held(k.z)) || LeftDoubleClick == 1) StartVolley();
    if (Held(k.control) && Held(k.shift)) StartVolley();
  }
  // Each held control is one cadence step, so Z with Shift fires twice as
  // fast as either alone.
  if (MainFireEnabled == 1 && (Held(k.shift) || LeftButtonDown == 1) && ShipType == 1) Player_FireMain();
  if (SubFireEnabled == 1 && (Held(k.control) || RightButtonDown == 1) && ShipType == 1) Player_FireSub();
  if (MainFireEnabled == 1 && Held(k.z) && ShipType == 1) Player_FireMain();
  if (SubFireEnabled == 1 && Held(k.x) && ShipType == 1) Player_FireSub();
}

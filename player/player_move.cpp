// The ship's control step: tilt, velocity from the readers, movement clamped
// to the playing field, and the recorded path, or its playback in replay
// mode.
#include "player/player_move.h"

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

namespace {

bool ReplaySlotLeft() { return ReplayIndex >= 0 && ReplayIndex < ReplayCapacity; }

// Playback ignores all input: the ship only follows the record, unclamped,
// and stays where the last record put it once the buffer is used up.
void PlayBack() {
  if (!ReplaySlotLeft()) return;
  const ReplayFrame& r = ReplayBuffer[ReplayIndex];
  PlayerTilt = r.tilt;
  PlayerX = r.x;
  PlayerY = r.y;
  ReplayIndex += 1;
}

void StepTilt() {
  PlayerTilt += PlayerTiltDir;
  if (PlayerTilt < 0) PlayerTilt = 0;
  if (PlayerTilt > PlayerTiltMax) PlayerTilt = PlayerTiltMax;
  if (PlayerTilt == PlayerTiltLevel) PlayerTiltDir = 0;
}

float Clamp(float v, int low, int high) {
  if (v < static_cast<float>(low)) return static_cast<float>(low);
  if (v > static_cast<float>(high)) return static_cast<float>(high);
  return v;
}

}  // namespace

void Player_Move() {
  if (ReplayMode != 0) {
    PlayBack();
    return;
  }
  StepTilt();
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  Player_ReadJoystick();
  Player_ReadKeyboard();
  PlayerX = Clamp(PlayerX + FrameDelta * PlayerVX, ScreenLayout.shipMinX, ScreenLayout.shipMaxX);
  PlayerY = Clamp(PlayerY + FrameDelta * PlayerVY, ScreenLayout.shipMinY, ScreenLayout.shipMaxY);
  // Standing still at a full tilt swings the picture back towards level;
  // pressing against the field's edge still counts as moving.
  if (PlayerVX == 0.0f && PlayerVY == 0.0f && (PlayerTilt == 0 || PlayerTilt == PlayerTiltMax))
    PlayerTiltDir = -PlayerTiltDir;
  if (ReplaySlotLeft()) {
    ReplayBuffer[ReplayIndex] = {PlayerTilt, PlayerX, PlayerY};
    ReplayIndex += 1;
  }
}

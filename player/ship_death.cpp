// The ship stays visible in every state; what changes is whether a hit
// counts. A hit during the respawn phase is taken back on the next frame,
// and under the no-death option the ship just flies on unhit.
#include "player/ship_death.h"

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "engine/qz_sound.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "player/ship_debris.h"

namespace {

constexpr int kShipWidth = 60, kShipHeight = 70;
// The cursor points at this spot of the ship picture.
constexpr int kCursorHold = 30;

void DrawShip() {
  const int left = kShipWidth * PlayerTilt;
  qzDraw::Blit(static_cast<int>(PlayerX), static_cast<int>(PlayerY), ShipSprite, left, 0,
               left + kShipWidth, kShipHeight);
}

void DeathStep() {
  Debris_Launch();
  Debris_Draw();
  Debris_Move();
  // Restarted on every frame of the sequence: it plays out after the last.
  BomSound_Play(0, 0);
  SideShots = 0;
  PowerItemCount = 0;
}

}  // namespace

void BomSound_Play(int, int) { qzSound::Play(BomSound, -1); }

void Player_DrawAndDeath() {
  if (KeyboardMode == 1) DrawShip();
  if (MouseMode == 1) {
    // Drawn where the last movement step left it; the next step clamps the
    // cursor position to the field.
    DrawShip();
    PlayerX = static_cast<float>(MouseX - kCursorHold);
    PlayerY = static_cast<float>(MouseY - kCursorHold);
  }
  if (PlayerAlive != 0 && PlayerRespawn != 0) {
    RespawnCounter += 1;
    if (RespawnCounter >= RespawnFrames) {
      RespawnCounter = 0;
      PlayerAlive = 1;
      PlayerRespawn = 0;
      DebrisFragments_Park();
    }
  }
  if (PlayerAlive == 0) {
    if (PlayerRespawn == 1) {
      PlayerAlive = 1;
    } else if (NoDeath != 1) {
      DeathStep();
    }
  }
}

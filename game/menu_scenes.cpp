// The title, difficulty and ship-selection scenes: one 440x480 picture in
// the playing field each, and their keys.
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/ship_picture.h"
#include "game/sprite_assets.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int kFirstStage = 2;
// The menus give the processor away between frames.
constexpr uint32_t kMenuSleepMs = 20;

// Draws the menu picture, presents it and sleeps; the keys are read after
// this, so a scene change captures the picture just shown.
void DrawMenu(int picture) {
  qzDraw::Clear();
  qzDraw::Blit(ScreenLayout.menuX, ScreenLayout.menuY, picture, 0, 0, 440, 480);
  qzDraw::SetWaitVBlank(1);
  qzDraw::Present();
  plat::SleepMs(kMenuSleepMs);
}

}  // namespace

void Title_Frame() {
  if (SceneFirstFrame) NewGame_EnterTitle();
  DrawMenu(SpriteAssets::TITLEC);
  if (LastKey == VkReturn) {
    NewGame_Prepare();
    qzDraw::StartTransition(ShakenLineDissolve, MenuDissolveSteps, 11);
    LastKey = 0;
  }
}

void LevelSelect_Frame() {
  if (SceneFirstFrame) NewGame_TakeFirstShip();
  DrawMenu(SpriteAssets::LEVEL1);
  if (LastKey == VkF1) NewGame_StartAt(1, kFirstStage);
  if (LastKey == VkF2) NewGame_StartAt(3, kFirstStage);
  if (LastKey == VkSpace) {
    BackgroundOff = 1;
    LastKey = 0;
  }
  if (LastKey == 'M') {
    MouseMode = 1;
    KeyboardMode = 0;
    LastKey = 0;
  }
  if (LastKey == 'K') {
    MouseMode = 0;
    KeyboardMode = 1;
    LastKey = 0;
  }
  if (LastKey == 'O') {
    NoDeath = 1;
    LastKey = 0;
  }
}

void ShipSelect_Frame() {
  DrawMenu(SpriteAssets::LEVEL0);
  if (LastKey == VkF5) {
    ShipPicture_Load("MYME1.BMP");
    ShipType = 1;
    qzDraw::StartTransition(LineDissolve, MenuDissolveSteps, 11);
  }
  if (LastKey == VkF6) {
    ShipPicture_Load("MYME2.BMP");
    ShipType = 2;
    qzDraw::StartTransition(LineDissolve, MenuDissolveSteps, 11);
  }
}

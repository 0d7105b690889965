// The title, difficulty and ship-selection scenes: one 440x480 picture in
// the playing field each, and their keys.
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"

namespace {

constexpr int kMenuSteps = 26;
constexpr int kPictureMemory = 1;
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

void StartGameAtDifficulty(int difficulty) {
  Game_ResetStagesThenNew();
  Difficulty = difficulty;
  HiScore_Load();
  qzDraw::StartTransition(ShakenLineDissolve, kMenuSteps, 2);
}

// Loads the ship picture into the ship's own sprite object: the first load
// takes a new object, later visits reload into the same one, so repeated
// visits cannot fill the sprite table.
// A failed load shows its error box once and leaves the ship drawn from
// object 0, as a first failed load would.
void LoadShipPicture(const char* file) {
  if (ShipSprite != 0) {
    if (qzDraw::SwapObject(file, ShipSprite, kPictureMemory) == 0) ShipSprite = 0;
    return;
  }
  ShipSprite = qzDraw::LoadObject(file, kPictureMemory);
}

}  // namespace

void Title_Frame() {
  if (SceneFirstFrame) Options_SetDefaults();
  DrawMenu(SpriteAssets::TITLEC);
  if (LastKey == VkReturn) {
    Game_ResetForNewGame();
    ModeFlagA = 1;
    ModeFlagB = 0;
    BackgroundOff = 0;
    HiScore_Load();
    qzDraw::StartTransition(ShakenLineDissolve, kMenuSteps, 11);
    LastKey = 0;
  }
}

void LevelSelect_Frame() {
  if (SceneFirstFrame) {
    LoadShipPicture("IMAGE/MYME1.BMP");
    ShipType = 1;
  }
  DrawMenu(SpriteAssets::LEVEL1);
  if (LastKey == VkF1) StartGameAtDifficulty(1);
  if (LastKey == VkF2) StartGameAtDifficulty(3);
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
    LoadShipPicture("MYME1.BMP");
    ShipType = 1;
    qzDraw::StartTransition(LineDissolve, kMenuSteps, 11);
  }
  if (LastKey == VkF6) {
    LoadShipPicture("MYME2.BMP");
    ShipType = 2;
    qzDraw::StartTransition(LineDissolve, kMenuSteps, 11);
  }
}

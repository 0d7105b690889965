// Loads what the game draws and plays, and sets the first scene.
#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/program.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"

namespace SpriteAssets {
#define ZV_SPRITE_ASSET(name, stem) int name;
#define ZV_SOUND_ASSET(name, file)
#include "game/asset_load_list.h"
#undef ZV_SPRITE_ASSET
#undef ZV_SOUND_ASSET
}  // namespace SpriteAssets

int ShotSound = -1;
int BomSound = -1;
int ShipSprite;

namespace {
constexpr int kPictureMemory = 1;
constexpr int kScreenMemoryMode = 2;
}  // namespace

bool Game_LoadAssets() {
  // Without a screen every picture load would fail with a box of its own;
  // the set-up's one box says all there is to say.
  if (!qzDraw::Screen(ScreenLayout.screenWidth, ScreenLayout.screenHeight, kScreenMemoryMode)) return false;
  qzDraw::SetClip(ScreenLayout.fieldLeft, ScreenLayout.fieldTop, ScreenLayout.fieldRight,
                  ScreenLayout.fieldBottom);
#define ZV_SPRITE_ASSET(name, stem) \
  SpriteAssets::name = qzDraw::LoadObject("IMAGE/" stem ".BMP", kPictureMemory);
#define ZV_SOUND_ASSET(name, file) name = qzSound::LoadObject(file, 1);
#include "game/asset_load_list.h"
#undef ZV_SPRITE_ASSET
#undef ZV_SOUND_ASSET
  HiScore = 500;
  HiScore_LoadAtStart();
  SceneNumber = 1;
  PreviousScene = 0;
  return true;
}

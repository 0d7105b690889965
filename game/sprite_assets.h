// The sprite-object numbers of every loaded picture, named by file stem
// (SpriteAssets::BOSS11 is the object loaded from "IMAGE/BOSS11.BMP"), and
// the two sound ids. 0 (or -1 for a sound) after a failed load.
#pragma once

namespace SpriteAssets {
#define ZV_SPRITE_ASSET(name, stem) extern int name;
#define ZV_SOUND_ASSET(name, file)
#include "game/asset_load_list.h"
#undef ZV_SPRITE_ASSET
#undef ZV_SOUND_ASSET
}  // namespace SpriteAssets

extern int ShotSound;
extern int BomSound;
// The ship picture, loaded by the difficulty screen.
extern int ShipSprite;

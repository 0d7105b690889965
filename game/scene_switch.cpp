#include "game/scenes.h"

#include "engine/qz_globals.h"
#include "game/ship_picture.h"

namespace {
using FrameFunction = void (*)();
// Indexed by scene number.
constexpr FrameFunction kSceneFrames[13] = {
    nullptr,         Title_Frame,     Sc2Stage_Frame,   Sc3Stage_Frame,    Sc4Stage_Frame,
    Sc5Stage_Frame,  Sc6Stage_Frame,  Sc7Stage_Frame,   Sc8Stage_Frame,    Sc9Stage_Frame,
    Sc10Ending_Frame, LevelSelect_Frame, ShipSelect_Frame,
};
// The scenes that fly the ship: the stages and the ending.
constexpr bool FliesTheShip(int scene) { return scene >= 2 && scene <= 10; }
}  // namespace

bool Scene_RunFrame(int scene) {
  if (scene < 1 || scene > 12) return false;
  // A replay begun on the title has passed no difficulty screen: its stage
  // loads the ship picture itself.
  if (FliesTheShip(scene) && SceneFirstFrame) ShipPicture_LoadIfMissing();
  kSceneFrames[scene]();
  return true;
}

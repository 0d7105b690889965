// The first played stage, scene 2.
#include "enemies/bullets/straight_shot_sets.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/player_fire.h"
#include "player/star_field.h"
#include "stages/stage1/sc2_boss.h"
#include "stages/stage1/stage_road.h"

namespace {

void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(80, 80);
    Bback1s_Scroll();
  } else {
    Starfield_Update(80, 80);
  }
}

// The family bullet sets, each moved then drawn, in the stage's order.
void FamilySets() {
  using SetOps = void (*)();
  static constexpr SetOps kMoveThenDraw[][2] = {
      {Szak21CVal13A_Move, Szak21CVal13A_Draw}, {Szak21CVal13B_Move, Szak21CVal13B_Draw},
      {Szak21CVal13C_Move, Szak21CVal13C_Draw}, {Szak21CVal13D_Move, Szak21CVal13D_Draw},
      {Szak22CVal13A_Move, Szak22CVal13A_Draw}, {Szak22CVal13B_Move, Szak22CVal13B_Draw},
      {Szak22CVal13C_Move, Szak22CVal13C_Draw}, {Szak22CVal13D_Move, Szak22CVal13D_Draw},
  };
  for (const auto& set : kMoveThenDraw) {
    set[0]();
    set[1]();
  }
}

// In a replay the ship fires by itself with the weapon of its type.
void ReplayStep() {
  if (ShipType == 1) Player_FireMain();
  if (ShipType == 2) Player_FireSub();
}

}  // namespace

const StageDef Sc2Stage{
    20,                 // clock rate
    "MIDI/ZVMG1.MID",   // music
    Background,
    &Sc2Boss,
    1100, 10100,        // boss window
    1010,               // attack threshold
    4300,               // attack cycle
    10000,              // time-out
    nullptr,            // attack windows
    nullptr,            // families
    nullptr,            // time line
    nullptr,            // power-item windows
    nullptr,            // boss bullet sets
    FamilySets,
    nullptr,            // movers
    ReplayStep,
    5,                  // bombs after a continue
};

void Sc2Stage_Frame() { Stage_RunFrame(Sc2Stage, true); }

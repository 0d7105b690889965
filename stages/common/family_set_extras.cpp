/*
 * Runs the extra Move and Draw steps of the family bullet sets that depend on the shared ModeFlagA
 * and ModeFlagB.
 */
#include "stages/common/family_set_extras.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/drop_pair_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "game/game_state.h"
#include "stages/common/step_list.h"

void FamilySets_ModeFlagExtras() {
  // Under ModeFlagB 1 the Szak51 middle fan moves and draws here, and both Szak53 sets move.
  if (ModeFlagB == 1) {
    Szak51Val3A_Move();
    Szak51Val3A_Draw();
    Szak53LVal20241_Move();
    Szak53RVal20241_Move();
  }
  // Any ModeFlagA other than 1, including 0, moves the three Vall302 sets.
  if (ModeFlagA != 1) {
    Szak1LVall302_Move();
    Szak1RVall302_Move();
    Szak6AVall302_Move();
  }
}

void FamilySets_Szak51FansByModeFlag() {
  constexpr Step kSideFans[] = {Szak51Val3B_Move, Szak51Val3B_Draw, Szak51Val3C_Move, Szak51Val3C_Draw};
  constexpr Step kMiddleFanAndDrops[] = {Szak51Val3A_Move,   Szak51Val3A_Draw,   Szak51Val405A_Move,
                                         Szak51Val405A_Draw, Szak51Val405B_Move, Szak51Val405B_Draw};
  if (ModeFlagB == 1)
    Steps_Run(kSideFans);
  else
    Steps_Run(kMiddleFanAndDrops);
}

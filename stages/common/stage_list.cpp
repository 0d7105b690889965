/*
 * Finds a scene's stage row by scanning a fixed table that pairs scenes 2 to 9 with their
 * StageDef.
 */
#include "stages/common/stage_list.h"

#include "stages/scene4/sc4_stage.h"
#include "stages/scene7/sc7_stage.h"
#include "stages/scene9/sc9_stage.h"
#include "stages/scene2/sc2_stage.h"
#include "stages/scene3/sc3_stage.h"
#include "stages/scene5/sc5_stage.h"
#include "stages/scene6/sc6_stage.h"
#include "stages/scene8/sc8_stage.h"

namespace {

struct SceneStage {
  int scene;
  const StageDef* stage;
};

constexpr SceneStage kStages[] = {{2, &Sc2Stage}, {3, &Sc3Stage}, {4, &Sc4Stage}, {5, &Sc5Stage},
                                  {6, &Sc6Stage}, {7, &Sc7Stage}, {8, &Sc8Stage}, {9, &Sc9Stage}};

}  // namespace

// Returns the first row whose scene matches; a scene outside the table, such as 1 or 10, falls
// through to null.
const StageDef* Stage_OfScene(int scene) {
  for (const SceneStage& s : kStages)
    if (s.scene == scene) return s.stage;
  return nullptr;
}

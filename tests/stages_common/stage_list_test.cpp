// The stage list finds every stage's row by its scene, the row of the boss
// of that scene, and no row for the scenes that are not stages.
#include <gtest/gtest.h>

#include "stages/common/boss_list.h"
#include "stages/common/stage_list.h"

TEST(StageList, EveryStageSceneHasTheRowOfItsBossAndNoOtherSceneHasOne) {
  for (int scene = 0; scene <= 12; ++scene) {
    const StageDef* stage = Stage_OfScene(scene);
    if (scene >= 2 && scene <= 9) {
      ASSERT_NE(stage, nullptr) << "scene " << scene;
      EXPECT_EQ(stage->boss, Boss_OfScene(scene)) << "scene " << scene;
    } else {
      EXPECT_EQ(stage, nullptr) << "scene " << scene;
    }
  }
}

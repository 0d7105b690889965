// The picture of a stage frame: the background layers under the ship's
// shots, everything inside the playing field. The frame is also written to
// zv_stage_frame.bmp in the test temporary folder to be looked at.
#include <string>

#include "game/screen_layout.h"
#include "platform/headless_display.h"
#include "test_stage_frame.h"

TEST_F(StageFrameTest, FiringShipOverTheBackgroundLayers) {
  RunStageFrames(45);
  ASSERT_GT(StageClock, 15.0f);
  ASSERT_EQ(BgLayer(9)[0].x, FieldX(180)) << "the lower layer has come onto the field";

  const plat::headless::PresentedPicture shown = plat::headless::Presented();
  ASSERT_EQ(shown.width, ScreenLayout.screenWidth);
  int litInField = 0, litOutside = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const bool lit = shown.At(x, y) != 0;
      const bool field = x >= ScreenLayout.fieldLeft && x < ScreenLayout.fieldRight;
      litInField += lit && field;
      litOutside += lit && !field;
    }
  }
  EXPECT_GT(litInField, (ScreenLayout.fieldRight - ScreenLayout.fieldLeft) * ScreenLayout.screenHeight / 2);
  EXPECT_EQ(litOutside, 0) << "every copy is clipped to the field";

  int flying = 0;
  for (int k = 0; k < PlayerShotCount; ++k) flying += MainShots[k].active + SubShots[k].active;
  EXPECT_GE(flying, 60) << "both weapons with their side shots";

  const std::string path = ::testing::TempDir() + "zv_stage_frame.bmp";
  EXPECT_TRUE(plat::headless::SavePresentedBmp(path)) << path;
}

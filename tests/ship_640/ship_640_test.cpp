// The 640x480 build: the fragments' screen limits at 640 and 480, and the
// caption and the prompt where the 800x600 build has them.
#include <gtest/gtest.h>

#include "support/angles.h"
#include "support/debris_edge_checks.h"
#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

class Layout640 : public PlayFixture {};

TEST_F(Layout640, FragmentsLeavingTheSmallerScreenAreParked) {
  ExpectFragmentsParkedAtTheEdges({
      {635, 300, 0, true},
      {625, 300, 0, false},
      {400, 475, kPi / 2, true},
      {400, 465, kPi / 2, false},
      {-55, 300, kPi, true},
      {400, -55, -kPi / 2, true},
  });
}

// The caption starts at x 170, inside this build's field, so none of it is
// cut off at the left.
TEST_F(Layout640, TheCaptionAndThePromptKeepTheirPlaces) {
  GameOver = 1;
  CaptionHeight = 100.0f;
  qzDraw::Clear();
  GameOver_DrawCaption();
  const PixelGrid screen = SnapshotBackBuffer();
  const int lit = LitPixels(screen, 0, 0, screen.width, screen.height);
  EXPECT_GT(lit, 0);
  EXPECT_EQ(LitPixels(screen, 170, 190, 470, 290), lit);
  EXPECT_GT(LitPixels(screen, 170, 190, 180, 290), 0);
  GameOver = 0;
  ContinuePrompt = 0;
  Lives = 0;
  Frame();
  ASSERT_EQ(Paused, 1);
  const AreaMatch m =
      MatchArea(SnapshotPresented(), 220, 190, SpriteAssets::CONTINU1, 0, 0, 200, 100, ClipRect);
  EXPECT_GT(m.compared, 0);
  EXPECT_EQ(m.mismatches, 0);
}

}  // namespace

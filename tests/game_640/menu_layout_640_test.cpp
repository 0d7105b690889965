// The 640x480 build draws the menus at the top of the screen.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/menu_layout_checks.h"

class Menus640 : public GameFixture {};

TEST_F(Menus640, TitlePictureTouchesTheTopOfTheScreen) {
  ASSERT_EQ(ScreenLayout.menuY, 0);
  Start();
  RunFrames(2);
  ExpectTitlePictureAtMenuPosition();
}

// Shared by the 800x600 and 640x480 test programs: the menu picture is
// drawn where the running layout puts it.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "platform/display.h"
#include "platform/headless_display.h"

// Compares every pixel of the presented screen with the TITLEC picture at
// the layout's menu position and black elsewhere outside the field.
inline void ExpectTitlePictureAtMenuPosition() {
  plat::headless::PresentedPicture shown = plat::headless::Presented();
  ASSERT_EQ(shown.width, ScreenLayout.screenWidth);
  ASSERT_EQ(shown.height, ScreenLayout.screenHeight);
  plat::LockedSurface picture;
  plat::Surface* surface = SpriteObjectTable[SpriteAssets::TITLEC].surface;
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(plat::LockSurface(surface, &picture), plat::DisplayResult::Ok);
  int mismatches = 0;
  for (int y = 0; y < ScreenLayout.screenHeight; ++y) {
    for (int x = 0; x < ScreenLayout.screenWidth; ++x) {
      int px = x - ScreenLayout.menuX, py = y - ScreenLayout.menuY;
      uint16_t expected = 0;
      if (px >= 0 && px < 440 && py >= 0 && py < 480)
        expected = picture.pixels[py * (picture.pitch / 2) + px];
      mismatches += shown.At(x, y) != expected;
    }
  }
  plat::UnlockSurface(surface);
  EXPECT_EQ(mismatches, 0);
}

// The playing-field limits of the ship's top-left corner, checked with every
// control; each layout's test program gives its own expected numbers.
#pragma once
#include "player/ship_driver.h"

namespace ship {

struct ShipLimits {
  float minX, maxX, minY, maxY;
};

enum class Control { Keyboard, Joystick };

struct Push {
  const char* name;
  int key;
  uint32_t stickX, stickY;
};
inline constexpr Push kPushes[] = {
    {"left", VkLeft, 0, kStickRest},
    {"right", VkRight, 65535, kStickRest},
    {"up", VkUp, kStickRest, 0},
    {"down", VkDown, kStickRest, 65535},
};

// Held for three seconds from the start position, every push ends exactly on
// its limit, with the other axis untouched; the mouse can put the ship
// anywhere, and the next step brings it back inside.
inline void CheckShipLimits(const ShipLimits& lim) {
  const float startX = PlayerX, startY = PlayerY;
  for (Control control : {Control::Keyboard, Control::Joystick}) {
    for (const Push& p : kPushes) {
      const char* by = control == Control::Keyboard ? "keyboard" : "joystick";
      PlayerX = startX;
      PlayerY = startY;
      if (control == Control::Keyboard) Press({p.key});
      else Stick(p.stickX, p.stickY);
      Frames(150);
      if (control == Control::Keyboard) Release({p.key});
      else Stick(kStickRest, kStickRest);
      Frames(3);
      const bool horizontal = p.key == VkLeft || p.key == VkRight;
      const float wantX = horizontal ? (p.key == VkLeft ? lim.minX : lim.maxX) : startX;
      const float wantY = horizontal ? startY : (p.key == VkUp ? lim.minY : lim.maxY);
      EXPECT_EQ(PlayerX, wantX) << by << " " << p.name;
      EXPECT_EQ(PlayerY, wantY) << by << " " << p.name;
    }
  }
  hl::UnplugJoystick(0);

  // In mouse mode the ship is put at the cursor less 30 before its step.
  struct Cursor {
    int x, y;
    float wantX, wantY;
  } cursors[] = {
      {0, 0, lim.minX, lim.minY},
      {ScreenLayout.screenWidth - 1, ScreenLayout.screenHeight - 1, lim.maxX, lim.maxY},
      {static_cast<int>(lim.minX) + 30 - 5, static_cast<int>(lim.maxY) + 30 + 1, lim.minX, lim.maxY},
      {static_cast<int>(lim.minX) + 30 + 1, static_cast<int>(lim.minY) + 30 + 2, lim.minX + 1, lim.minY + 2},
  };
  for (const Cursor& c : cursors) {
    plat::PostMessage({plat::Msg::MouseMove, static_cast<uint32_t>(c.x), static_cast<uint32_t>(c.y)});
    Pump();
    PlayerX = static_cast<float>(MouseX - 30);
    PlayerY = static_cast<float>(MouseY - 30);
    Player_Move();
    EXPECT_EQ(PlayerX, c.wantX) << "cursor " << c.x << "," << c.y;
    EXPECT_EQ(PlayerY, c.wantY) << "cursor " << c.x << "," << c.y;
  }
  // Half a pixel past the right edge is still past it.
  PlayerX = lim.maxX + 0.5f;
  PlayerY = lim.minY;
  Player_Move();
  EXPECT_EQ(PlayerX, lim.maxX);
}

}  // namespace ship

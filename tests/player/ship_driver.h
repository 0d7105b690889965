// Runs the ship's control step frame by frame on the virtual clock, with
// keys, mouse buttons and joystick 0 driven as the player would.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/qz_draw.h"
#include "engine/qz_input.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/program.h"
#include "game/screen_layout.h"
#include "platform/headless.h"
#include "platform/headless_input.h"
#include "platform/virtual_keys.h"
#include "player/player_fire.h"
#include "player/player_move.h"
#include "player/player_state.h"

namespace ship {

namespace hl = plat::headless;

constexpr int VkZ = 'Z', VkX = 'X';
constexpr uint32_t kStickRest = 32768;

// Takes every waiting message off the queue and hands it to the window
// procedure, as the main loop does between frames.
inline void Pump() {
  plat::Message m;
  while (plat::PeekMessage(m)) Game_WindowProc(m);
}

inline void Post(plat::Msg type, int a = 0) {
  plat::PostMessage({type, static_cast<uint32_t>(a), 0});
}
inline void Press(std::initializer_list<int> keys) {
  for (int k : keys) Post(plat::Msg::KeyDown, k);
  Pump();
}
inline void Release(std::initializer_list<int> keys) {
  for (int k : keys) Post(plat::Msg::KeyUp, k);
  Pump();
}

// Joystick 0 at (x, y) with the given buttons (bit 0 = button 1).
inline void Stick(uint32_t x, uint32_t y, uint32_t buttons = 0) { hl::SetJoystick(0, x, y, buttons); }

// One frame: `ms` milliseconds pass, the frame gate measures FrameDelta, the
// queue is emptied and the ship takes its step.
inline void Frame(int ms = 20) {
  hl::AdvanceMs(ms);
  ASSERT_EQ(qzSystem::WaitFrame(), 1) << "the frame gate let no frame through";
  Pump();
  Player_Move();
}
inline void Frames(int n, int ms = 20) {
  for (int i = 0; i < n; ++i) Frame(ms);
}

// The state of a new game's first stage: ship at its start, level, both
// fires on, no joystick, every key up.
class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::ResetAll();
    hl::SetIdleDriver([] {});
    qzSystem::InitGlobals();
    qzSystem::SetFrameRate(60);
    qzSystem::SetFrameLimiter(1);
    ScreenTransition = {};
    ScrollView.on = 0;
    KeyCaptureMode = 0;
    ShipType = 1;
    Game_ResetForNewGame();
    qzSystem::InitJoystick();
    // The readers' key states outlive a test: two polls with every key up
    // bring them back to 0 (held -> released -> up).
    Player_ReadKeyboard();
    Player_ReadKeyboard();
    ReplayIndex = 0;
  }
  void TearDown() override { hl::SetIdleDriver(nullptr); }
};

}  // namespace ship

// A started game on the headless backend: the engine's globals reset, the
// screen and every asset loaded from the built program's folder (or from a
// folder a test prepares), and helpers to run frames on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/program.h"
#include "game/sprite_assets.h"
#include "platform/headless.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetEverything(); }
  void TearDown() override {
    qzSound::Release();
    qzDraw::Release();
  }

  static void ResetEverything() {
    plat::headless::ResetAll();
    qzSystem::InitGlobals();
    QuitDone = 0;
    ErrorFlag = 0;
    Paused = ContinuePrompt = 0;
    // Engine state that only the program's start sets: a transition left
    // running by an earlier test must not draw over this one.
    ScreenTransition = {};
    ClipWipe = {};
    ScrollView = {};
    WindowX = WindowY = 0;
    // The program loads the ship's picture once and keeps its object; an
    // earlier case released that object with the engine, so its number
    // names nothing now.
    ShipSprite = 0;
    qzSystem::SetFrameRate(60);
    qzSystem::SetFrameLimiter(1);
  }

  void Start(const std::string& folder = ZV_BIN_DIR "/") {
    plat::headless::SetExecutableFolder(folder);
    AppActive = 1;
    Game_LoadAssets();
    qzSystem::ResetFrameTime();
  }

  // Runs idle passes until `frames` scene frames have run.
  void RunFrames(int frames) {
    for (int ran = 0; ran < frames;) {
      plat::headless::AdvanceMs(1);
      ran += Game_IdlePass() ? 1 : 0;
    }
  }

  // Presses a key as the window procedure sees it, runs one frame, releases it.
  void PressKey(int vk) {
    Game_WindowProc({plat::Msg::KeyDown, static_cast<uint32_t>(vk), 0});
    RunFrames(1);
    Game_WindowProc({plat::Msg::KeyUp, static_cast<uint32_t>(vk), 0});
  }
};

// A started game and nothing more, for suites whose cases set up the rest
// themselves.
class StartedGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
};

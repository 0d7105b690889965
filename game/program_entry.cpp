// Program entry and the main loop.
#include <cstdio>

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/program.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "platform/clock.h"
#include "platform/window.h"

int WinMain(const char* commandLine, int) {
  qzSystem::InitGlobals();
  if (!qzSystem::CheckSingleInstance(kWindowTitle)) return 0;
  // A longer command line keeps its first characters.
  std::snprintf(CommandLineCopy, sizeof CommandLineCopy, "%s", commandLine);
  if (!plat::CreateMainWindow(kWindowTitle, ScreenLayout.screenWidth, ScreenLayout.screenHeight,
                              Game_WindowProc))
    return 0;
  MainWindow = 1;
  plat::ShowMainWindow();
  qzRandom::Seed(static_cast<unsigned>(plat::CalendarTime()));
  qzSystem::EnableIme(0);
  // Without a screen the program closes its window at once; the loop below
  // only carries the close through.
  if (!Game_LoadAssets()) qzSystem::Quit();
  qzSystem::ResetFrameTime();
  qzSystem::OnActivate(0);

  while (true) {
    plat::Message m;
    if (plat::PeekMessage(m)) {
      if (m.type == plat::Msg::Quit) break;
      plat::DispatchMessage(m);
      continue;
    }
    if (AppActive == 0) {
      plat::WaitMessage();
      continue;
    }
    // Between frames the processor is given away until a message arrives or
    // the next frame is due. The closing wipe runs on every pass.
    if (!Game_IdlePass() && ScreenTransition.direction != 1)
      plat::WaitMessageFor(qzSystem::MicrosToNextFrame());
  }
  return 0;
}

bool Game_IdlePass() {
  qzSystem::UpdateFrameDelta();
  if (PreviousScene == 0 && SceneNumber != 0) {
    SceneFirstFrame = 1;
    PreviousScene = SceneNumber;
  }
  bool frameRan = false;
  if (ScreenTransition.direction == 1) {
    // The closing tile wipe runs on its own and hands over to the pending
    // scene when it ends.
    qzDraw::Present();
    if (ScreenTransition.direction == 0) SceneNumber = PendingScene;
  } else if (SceneNumber >= 1 && SceneNumber <= 12) {
    if (qzSystem::WaitFrame()) frameRan = Scene_RunFrame(SceneNumber);
  }
  if (SceneNumber != PreviousScene) {
    SceneFirstFrame = 1;
    if (ClipWipe.state != 0) qzDraw::EndClipWipe();
  } else if (frameRan) {
    SceneFirstFrame = 0;
  }
  PreviousScene = SceneNumber;
  if (frameRan) LeftDoubleClick = 0;
  // The windowed mode's cursor rule never applies: the window is always
  // full screen.
  return frameRan;
}

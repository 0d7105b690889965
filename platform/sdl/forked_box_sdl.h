// SDL shows its fallback message box from a child process that it forks, and
// waits for that child inside SDL_ShowMessageBox: nothing of ours runs on the
// main thread meanwhile.
#pragma once

namespace plat::sdl {

// Held around SDL_ShowMessageBox on the main thread. While it is held, the
// child that SDL forks dies with the game, however the game ends, and a close
// request from outside ends it (EndForkedBox), so that the box returns,
// failed, and the game can close.
class ForkedBoxScope {
 public:
  ForkedBoxScope();
  ~ForkedBoxScope();
  ForkedBoxScope(const ForkedBoxScope&) = delete;
  ForkedBoxScope& operator=(const ForkedBoxScope&) = delete;
};

// Ends the box's child, if one is up. Safe in a signal handler.
void EndForkedBox();

}  // namespace plat::sdl

// The main window and the message queue over SDL's events.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/common/key_state_internal.h"
#include "platform/dialog.h"
#include "platform/sdl/display_sdl.h"
#include "platform/sdl/keymap_sdl.h"
#include "platform/sdl/render_choice_sdl.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace plat {
namespace {

SDL_Window* gWindow = nullptr;
WindowProc gProc = nullptr;
std::mutex gQueueLock;
std::deque<Message> gQueue;  // messages posted by us or other threads
std::vector<sdl::EventHook> gHooks;
bool gActive = false;
// Set by the single-instance listener's thread; served on this thread.
std::atomic<bool> gRaiseRequested{false};
using sdl::kLongestEventWaitMs;

bool HasLocal() {
  std::lock_guard<std::mutex> lock(gQueueLock);
  return !gQueue.empty();
}

void ServeRaiseRequest() {
  if (gRaiseRequested.exchange(false)) RaiseMainWindow();
}

void PushLocal(const Message& m) {
  std::lock_guard<std::mutex> lock(gQueueLock);
  gQueue.push_back(m);
}

bool PopLocal(Message& out) {
  std::lock_guard<std::mutex> lock(gQueueLock);
  if (gQueue.empty()) return false;
  out = gQueue.front();
  gQueue.pop_front();
  return true;
}

void SetActive(bool active) {
  if (active == gActive) return;
  gActive = active;
  PushLocal({Msg::ActivateApp, active ? 1u : 0u, 0});
}

// A key pressed while Alt is held, Alt itself and F10 are system keys.
bool IsSystemKey(const SDL_KeyboardEvent& k, int vk) {
  bool alt = (k.keysym.mod & KMOD_ALT) != 0;
  bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
  return vk == VkAlt || vk == VkF1 + 9 || (alt && !ctrl);
}

void Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      sdl::NoteCloseFromOutside();
      PushLocal({Msg::Close, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          SetActive(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Keys released while another program has the focus never reach us.
          detail::ClearKeyState();
          SetActive(false);
          break;
        case SDL_WINDOWEVENT_MOVED:
          PushLocal({Msg::Move, static_cast<uint32_t>(e.window.data1) & 0xFFFF,
                     static_cast<uint32_t>(e.window.data2) & 0xFFFF});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // A paused stage presents nothing; the screen keeps its last picture.
          sdl::RepaintScreen();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          sdl::NoteCloseFromOutside();
          PushLocal({Msg::Close, 0, 0});
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int vk = sdl::VirtualKeyOf(e.key.keysym);
      if (vk == 0) break;
      bool down = e.type == SDL_KEYDOWN;
      Msg type = IsSystemKey(e.key, vk) ? (down ? Msg::SysKeyDown : Msg::SysKeyUp)
                                        : (down ? Msg::KeyDown : Msg::KeyUp);
      PushLocal({type, static_cast<uint32_t>(vk), e.key.repeat ? 1u : 0u});
      break;
    }
    case SDL_MOUSEMOTION:
      PushLocal({Msg::MouseMove, static_cast<uint32_t>(e.motion.x) & 0xFFFF,
                 static_cast<uint32_t>(e.motion.y) & 0xFFFF});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The second press of a double click comes as a double-click message
      // instead of a press, as the window class asks.
      bool dbl = down && e.button.clicks % 2 == 0;
      if (e.button.button == SDL_BUTTON_LEFT)
        PushLocal({dbl ? Msg::LButtonDblClk : down ? Msg::LButtonDown : Msg::LButtonUp, 0, 0});
      else if (e.button.button == SDL_BUTTON_RIGHT)
        PushLocal({dbl ? Msg::RButtonDblClk : down ? Msg::RButtonDown : Msg::RButtonUp, 0, 0});
      break;
    }
    default:
      for (sdl::EventHook hook : gHooks)
        if (hook(e)) break;
      break;
  }
}

// Translates what SDL holds, once its events are up; with a timeout, first
// blocks up to that many milliseconds for the first event. A raise request
// and close signals are served either way.
void PumpSdl(int timeoutMs) {
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event e;
    if (timeoutMs > 0 && SDL_WaitEventTimeout(&e, timeoutMs)) Translate(e);
    while (SDL_PollEvent(&e)) Translate(e);
  }
  ServeRaiseRequest();
  sdl::ServeCloseSignals();
}

}  // namespace

namespace sdl {

SDL_Window* MainSdlWindow() { return gWindow; }

bool EnsureSubsystems(Uint32 flags) {
  static const bool signalsTaken = (TakeOverCloseSignals(), true);
  (void)signalsTaken;
  Uint32 missing = flags & ~SDL_WasInit(flags);
  if (missing == 0) return true;
  if (SDL_InitSubSystem(missing) != 0) return false;
  if ((missing & SDL_INIT_VIDEO) && !ShowsPictures(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
    // With no display SDL falls back to a driver that draws nowhere: the game
    // would run unseen and unreachable. That is no window at all.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display to show a window on (DISPLAY or WAYLAND_DISPLAY)");
    return false;
  }
  return true;
}

bool ShowsPictures(const char* driver, const char* requested) {
  if (driver == nullptr) return false;
  const bool drawsNowhere = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  // Asked for by name, such a driver is what the user wants.
  return !drawsNowhere || (requested != nullptr && SDL_strcasecmp(requested, driver) == 0);
}

void AddEventHook(EventHook hook) { gHooks.push_back(hook); }

void TranslateForMainWindow(const SDL_Event& e) { Translate(e); }

void PostRaiseRequest() { gRaiseRequested = true; }

void CloseForLostDisplay() {
  ForgetScreen();
  // Every call on the window checks for one first.
  gWindow = nullptr;
  if (gProc) gProc({Msg::Close, 0, 0});
}

}  // namespace sdl

bool CreateMainWindow(const char* titleUtf8, int logicalWidth, int logicalHeight, WindowProc proc) {
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "500");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The program ends quietly without a window; say why where a user can read it.
  auto refuse = [] {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return false;
  };
  if (!sdl::EnsureSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return refuse();
  // SDL's sound threads would post these, and so talk to the X server from
  // their own thread to wake the main one; nothing here reads them.
  SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
  SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
  gProc = proc;
  // A borderless window as large as the desktop at its origin, full screen
  // where a window manager offers it; the picture is scaled into it.
  int width = logicalWidth, height = logicalHeight;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  // Made once, with what its renderer will need: SDL would otherwise destroy
  // it and make it again when the renderer comes, and a window manager would
  // see two windows.
  const Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  gWindow = SDL_CreateWindow(titleUtf8, 0, 0, width, height, flags | sdl::WindowFlagsForRenderer());
  // Without OpenGL the display draws into the window's framebuffer.
  if (!gWindow) gWindow = SDL_CreateWindow(titleUtf8, 0, 0, width, height, flags);
  if (!gWindow) return refuse();
  // The screen saver would start over a game that only reads the keyboard.
  SDL_DisableScreenSaver();
  sdl::WatchDisplayConnection();
  return true;
}

bool HasMainWindow() { return gWindow != nullptr; }

void ShowMainWindow() {
  if (!gWindow) return;
  SDL_ShowWindow(gWindow);
  SDL_RaiseWindow(gWindow);
  // Showing activates the window at once.
  gActive = true;
  if (gProc) gProc({Msg::ActivateApp, 1, 0});
}

void RaiseMainWindow() {
  if (!gWindow) return;
  // A minimised window ignores a raise; it has to come back first.
  if (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(gWindow);
  SDL_RaiseWindow(gWindow);
}

void DestroyMainWindow() {
  if (!gWindow) return;
  if (gProc) gProc({Msg::Destroy, 0, 0});
  SDL_DestroyWindow(gWindow);
  gWindow = nullptr;
}

void MinimiseMainWindow() {
  if (gWindow) SDL_MinimizeWindow(gWindow);
}

bool PeekMessage(Message& out) {
  if (!PopLocal(out)) {
    PumpSdl(0);
    if (!PopLocal(out)) return false;
  }
  detail::NoteKeyMessage(out);
  return true;
}

void WaitMessage() {
  while (!HasLocal()) {
    // Without SDL's events there is nothing to block on but the clock.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_Delay(10);
    PumpSdl(kLongestEventWaitMs);
  }
}

bool WaitMessageFor(int64_t micros) {
  // The clock counts microseconds.
  const int64_t deadline = PerfCounter() + micros;
  while (!HasLocal()) {
    const int64_t left = deadline - PerfCounter();
    if (left <= 0) return false;
    if (left >= 1000 && SDL_WasInit(SDL_INIT_EVENTS)) {
      PumpSdl(static_cast<int>(std::min<int64_t>(left / 1000, kLongestEventWaitMs)));
    } else {
      // Less than a millisecond, finer than the event wait can time.
      timespec ts{0, static_cast<long>(left % 1000000) * 1000L};
      nanosleep(&ts, nullptr);
      PumpSdl(0);
    }
  }
  return true;
}

void PostMessage(const Message& m) { PushLocal(m); }

void PostQuitMessage(int exitCode) { PostMessage({Msg::Quit, static_cast<uint32_t>(exitCode), 0}); }

long DispatchMessage(const Message& m) { return gProc ? gProc(m) : 0; }

void ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void ClipCursor(int, int, int, int) {
  // The window covers the desktop; grabbing keeps the pointer on it.
  if (gWindow) SDL_SetWindowGrab(gWindow, SDL_TRUE);
}

void UnclipCursor() {
  if (gWindow) SDL_SetWindowGrab(gWindow, SDL_FALSE);
}

void SetCursorPosition(int x, int y) {
  if (gWindow) SDL_WarpMouseInWindow(gWindow, x, y);
}

void EnableTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

}  // namespace plat

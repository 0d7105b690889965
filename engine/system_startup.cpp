// Start-up values, the single-instance guard, the error box and shutdown.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/dialog.h"
#include "platform/instance.h"
#include "platform/window.h"

int AppActive;
int FullScreen;
int ClosingState;
int QuitDone;
int ErrorFlag;
int KeyCaptureMode;
int SysKeyMode;
int CursorShown;
int CursorClipOption;
int MessageBoxOpen;
int MainWindow;
int SceneNumber, PreviousScene, SceneFirstFrame, PendingScene;
int LastKey, PressedKey;
int WindowX, WindowY;
PresentRectangle PresentRect;
int MouseX, MouseY;
int LeftButtonDown, RightButtonDown, LeftDoubleClick;
int HeldButton, ClickedButton;
int ScrollViewKey;
int CapturedKey, CapturedClick;
int CountedKey, CountedKeyReleases;
int ScreenWidth, ScreenHeight;
int DisplayDepth = 16;
int FallbackDepth[2];

namespace {
// Set only when this process took the instance lock, so Quit releases only a lock it holds.
bool gMutexHeld = false;
constexpr size_t kTextBuffer = 256;
}  // namespace

namespace qzDraw {
void SetScreenDepth(int depth, int fallback1, int fallback2) {
  DisplayDepth = depth;
  FallbackDepth[0] = fallback1;
  FallbackDepth[1] = fallback2;
}
}  // namespace qzDraw

namespace qzSystem {

// FullScreen starts at 1 and the cursor counts as shown; InitInput reads FullScreen when it
// decides whether to clip the cursor.
void InitGlobals() {
  MainWindow = 0;
  gMutexHeld = false;
  AppActive = 0;
  MouseX = MouseY = LeftButtonDown = RightButtonDown = LeftDoubleClick = 0;
  HeldButton = ClickedButton = CapturedClick = 0;
  LastKey = PressedKey = ScrollViewKey = CapturedKey = CountedKey = CountedKeyReleases = 0;
  SceneNumber = PendingScene = PreviousScene = SceneFirstFrame = 0;
  FrameDelta = 0;
  LastFrameTime = TimeGetTime();
  FullScreen = 1;
  ClosingState = 0;
  CursorShown = 1;
  CursorClipOption = 0;
  MessageBoxOpen = 0;
}

int CheckSingleInstance(const char* title) {
  // The lock name is the title plus a fixed suffix, cut to 255 characters.
  std::string name = std::string(title) + ":QzMutex";
  if (name.size() > 255) name.resize(255);
  switch (plat::AcquireInstanceLock(name.c_str())) {
    // Another copy holds the lock: it is asked to come to the front and 0 is returned.
    case plat::InstanceLock::HeldElsewhere:
      plat::RequestRaiseOfHolder(name.c_str());
      return 0;
    case plat::InstanceLock::Acquired:
      gMutexHeld = true;
      return 1;
    case plat::InstanceLock::Unavailable:
      // Without a lock the program simply runs unguarded.
      return 1;
  }
  return 1;
}

int InitInput() {
  // All eleven wait timers start unarmed; slot 0 is never used.
  for (int n = 1; n <= WaitTimerCount; ++n) WaitTimers[n] = WaitTimerUnarmed;
  EndKeyCapture();
  SetSysKeyMode(0);
  if (FullScreen) ClipCursorToScreen();
  return 1;
}

void SetActive(int on) { AppActive = on; }
// Nothing to do on activation; the entry point and the window procedure still
// announce it.
void OnActivate(int) {}
void StartKeyCapture() { KeyCaptureMode = 1; }
void EndKeyCapture() {
  KeyCaptureMode = 0;
  LastKey = 0;
}
void SetSysKeyMode(int mode) { SysKeyMode = mode; }
void ReleaseCursor() { UnclipCursor(); }

// The code argument is ignored and the result is always 0; ErrorFlag stays set for QuitOnError to
// act on.
int Error(const char* operation, const char* message, int) {
  // The box text has a fixed size; longer texts are cut, never overrun.
  std::string text = std::string(operation) + " : " + message;
  if (text.size() > kTextBuffer - 1) text.resize(kTextBuffer - 1);
  // Switches to the GDI surface first so the box shows over a full-screen display.
  qzDraw::FlipToGDISurface();
  Beep();
  plat::ShowMessageBox(qzText::Cp932("エラー発生"), text.c_str(),
                       plat::BoxOk | plat::BoxIconExclamation | plat::BoxSystemModal);
  ErrorFlag = 1;
  return 0;
}

void Beep() { plat::Beep(); }
int GetErrorFlag() { return ErrorFlag; }

int QuitOnError() {
  if (ErrorFlag) Quit();
  return ErrorFlag;
}

int Quit() {
  // QuitDone makes later calls return 1 at once, so the shutdown steps run a single time.
  if (QuitDone) return 1;
  QuitDone = 1;
  ReleaseCursor();
  qzDraw::FreeFonts();
  qzSound::Release();
  qzDraw::Release();
  if (gMutexHeld) {
    plat::ReleaseInstanceLock();
    gMutexHeld = false;
  }
  // Close is posted only while ClosingState is still 0; afterwards it is 2 whatever it was before.
  if (ClosingState == 0) plat::PostMessage({plat::Msg::Close, 0, 0});
  ClosingState = 2;
  return 1;
}

void Log(const char* format, ...) {
  // The file is reopened in append mode for each line and closed again; a failed open drops the
  // line.
  std::FILE* f = std::fopen("DEBUG.TXT", "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputs("\n", f);
  std::fclose(f);
}

}  // namespace qzSystem

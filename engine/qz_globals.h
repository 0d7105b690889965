// The engine's system globals: application state, scene state and the window
// input that the window procedure records for the game.
#pragma once

// Application and shutdown state.
extern int AppActive;
extern int FullScreen;
extern int ClosingState;  // 0 running, 1 close received, 2 quit has run
extern int QuitDone;
extern int ErrorFlag;
extern int KeyCaptureMode;
extern int SysKeyMode;
extern int CursorShown;
extern int CursorClipOption;
extern int CursorClipped;
extern int MessageBoxOpen;
extern int MainWindow;  // 1 once the main window exists
// The program's command line as the entry point copied it, cut to fit.
constexpr int CommandLineCapacity = 256;
extern char CommandLineCopy[CommandLineCapacity];

// Scene state.
extern int SceneNumber;
extern int PreviousScene;
extern int SceneFirstFrame;
extern int PendingScene;
extern int LastKey;
extern int PressedKey;

// Window input.
extern int WindowX, WindowY;
struct PresentRectangle {
  int left, top, right, bottom;
};
extern PresentRectangle PresentRect;
extern int MouseX, MouseY;
extern int LeftButtonDown, RightButtonDown, LeftDoubleClick;
extern int HeldButton, ClickedButton;
extern int ScrollViewKey;
extern int CapturedKey, CapturedClick;
extern int CountedKey, CountedKeyReleases;

// Screen size of the running layout (set by the screen set-up).
extern int ScreenWidth, ScreenHeight;

// Display depth asked of the screen set-up, with two fallbacks (bits per
// pixel); set by qzDraw::SetScreenDepth.
extern int DisplayDepth;
extern int FallbackDepth[2];
namespace qzDraw {
void SetScreenDepth(int depth, int fallback1, int fallback2);
}  // namespace qzDraw

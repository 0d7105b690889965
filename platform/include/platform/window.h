// The main window and its message queue. Messages are our own records with
// Windows-style meaning (virtual-key codes, client coordinates), dispatched
// one by one to the window procedure that the program registers.
#pragma once
#include <cstdint>

namespace plat {

enum class Msg : uint16_t {
  None,
  Move,           // a = client x, b = client y (screen coordinates)
  ActivateApp,    // a = 1 activation, 0 deactivation
  SetCursor,
  KeyDown,        // a = virtual-key code, b = 1 when it is an auto-repeat
  KeyUp,          // a = virtual-key code
  SysKeyDown,     // a = virtual-key code (Alt, F10, keys pressed with Alt)
  SysKeyUp,
  SysCommand,     // a = command (ScreenSaveCommand)
  MouseMove,      // a = x, b = y, client pixels of the logical screen, 0..65535
  LButtonDown, LButtonUp, LButtonDblClk,
  RButtonDown, RButtonUp, RButtonDblClk,
  MidiNotify,     // a = 1 when the song played to its end
  Close,
  Destroy,
  Quit,           // a = exit code
};

constexpr uint32_t ScreenSaveCommand = 0xF140;

struct Message {
  Msg type = Msg::None;
  uint32_t a = 0;
  uint32_t b = 0;
};

using WindowProc = long (*)(const Message& m);

// Creates the one main window (full-screen desktop window, black), shown
// later. `logicalWidth` x `logicalHeight` is the game's screen; mouse
// positions are reported in it. Returns false when no window can be made.
bool CreateMainWindow(const char* titleUtf8, int logicalWidth, int logicalHeight, WindowProc proc);
bool HasMainWindow();
// Shows the window; like the system it activates it at once, calling the
// window procedure with ActivateApp(1) before it returns.
void ShowMainWindow();
void RaiseMainWindow();
// Calls the window procedure with Destroy and removes the window.
void DestroyMainWindow();
// Minimises the window (the display is given back).
void MinimiseMainWindow();

// Queue: PeekMessage removes one waiting message, WaitMessage blocks until one
// arrives. PostMessage may be called from any thread (sound and MIDI threads
// post their notifications this way); a waiting loop may see such a message
// only a short while later (a tenth of a second at the most).
bool PeekMessage(Message& out);
void WaitMessage();
// Blocks until a message waits or `micros` microseconds have passed, whichever
// comes first; returns whether a message waits. The processor is given away
// meanwhile.
bool WaitMessageFor(int64_t micros);
void PostMessage(const Message& m);
void PostQuitMessage(int exitCode);
// Calls the registered window procedure (the program's DispatchMessage).
long DispatchMessage(const Message& m);

// Cursor visibility and confinement to a rectangle of the logical screen.
void ShowCursor(bool show);
void ClipCursor(int left, int top, int right, int bottom);
void UnclipCursor();
void SetCursorPosition(int x, int y);
// Input method (text composition) on or off for the window.
void EnableTextInput(bool on);

}  // namespace plat

// The window procedure: turns window messages into the input globals and runs
// the key commands that work in every scene.
#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/program.h"
#include "game/resets.h"
#include "platform/midi.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace {

constexpr long PassOn = 0;  // what the default handling answers here

// Keeps the low 16 bits of a packed coordinate and reads values above 32768 as negative, so 65526
// becomes -10 and a window moved past the left or top edge of the desktop gets a negative
// position.
int SignedCoordinate(uint32_t v) {
  int c = static_cast<int>(v & 0xFFFF);
  return c > 32768 ? c - 65536 : c;
}

// While KeyCaptureMode is nonzero, the key is only stored in CapturedKey: LastKey, PressedKey and
// the global key commands are left untouched.
void KeyDown(int key) {
  if (KeyCaptureMode == 0) Game_OnKeyDown(key);
  else CapturedKey = key;
}

// Only notification code 1 is handled, and only while MIDI is open. The device's mode is asked
// for, and qzSound::OnMidiEnd runs only when the answer begins with "st".
void OnMidiNotify(uint32_t code) {
  if (code != 1 || !MidiOpen) return;
  char answer[32] = {};
  plat::MciSendString("status midi mode", answer, sizeof answer);
  if (answer[0] == 's' && answer[1] == 't') qzSound::OnMidiEnd();
}

// On losing focus, the cursor is shown at most once (guarded by CursorShown) and released from its
// clip. On regaining focus, the frame timing is reset before the game is marked active again.
void OnActivateApp(bool active) {
  if (!active) {
    qzSystem::SetActive(0);
    if (CursorShown == 0) {
      plat::ShowCursor(true);
      CursorShown = 1;
    }
    if (CursorClipOption) qzSystem::UnclipCursor();
    return;
  }
  qzSystem::SetActive(1);
  qzSystem::ResetFrameTime();
  if (CursorClipOption) qzSystem::ClipCursorToScreen();
  qzSystem::OnActivate(1);
}

}  // namespace

// Messages the game only observes return PassOn. Those it absorbs return 0, or 1 for a cursor it
// has hidden.
long Game_WindowProc(const plat::Message& m) {
  using plat::Msg;
  switch (m.type) {
    case Msg::Move:
      WindowX = SignedCoordinate(m.a);
      WindowY = SignedCoordinate(m.b);
      // The present rectangle follows the window, keeping the screen's size at the new corner.
      PresentRect = {WindowX, WindowY, WindowX + ScreenWidth, WindowY + ScreenHeight};
      if (CursorClipOption) qzSystem::ClipCursorToScreen();
      return PassOn;
    case Msg::ActivateApp:
      OnActivateApp(m.a != 0);
      return 0;
    case Msg::SetCursor:
      if (FullScreen && !MessageBoxOpen) {
        plat::ShowCursor(false);
        return 1;
      }
      return PassOn;
    case Msg::KeyDown:
      KeyDown(static_cast<int>(m.a));
      return PassOn;
    case Msg::SysKeyDown:
      // SysKeyMode 0 swallows every system key. Mode 2 swallows Alt pressed alone, but passes
      // other system keys on as ordinary key presses.
      if (SysKeyMode == 0) return 0;
      if (SysKeyMode == 2 && m.a == VkAlt) return 0;
      KeyDown(static_cast<int>(m.a));
      return PassOn;
    case Msg::KeyUp: {
      int key = static_cast<int>(m.a);
      // Each global is cleared only if it still holds the released key, so a key pressed later is
      // not lost when an older one is released. CountedKey instead counts its releases.
      if (key == LastKey) LastKey = 0;
      if (key == ScrollViewKey) ScrollViewKey = 0;
      if (key == CapturedKey) CapturedKey = 0;
      if (key == CountedKey) CountedKeyReleases += 1;
      return PassOn;
    }
    case Msg::SysCommand:
      // No screen saver over the game.
      if ((m.a & 0xFFF0) == plat::ScreenSaveCommand) return 0;
      return PassOn;
    case Msg::MouseMove:
      MouseX = static_cast<int>(m.a & 0xFFFF);
      MouseY = static_cast<int>(m.b & 0xFFFF);
      return PassOn;
    case Msg::LButtonDown:
      if (KeyCaptureMode == 0) {
        LeftButtonDown = 1;
        HeldButton = 1;
        ClickedButton = 1;
      } else {
        CapturedClick = 1;
      }
      return PassOn;
    // HeldButton is cleared only if it names this button, so releasing left while right is held
    // keeps HeldButton at 2.
    case Msg::LButtonUp:
      LeftButtonDown = 0;
      if (HeldButton == 1) HeldButton = 0;
      CapturedClick = 0;
      return PassOn;
    case Msg::LButtonDblClk:
      if (KeyCaptureMode == 0) LeftDoubleClick = 1;
      return 0;
    case Msg::RButtonDown:
      if (KeyCaptureMode == 0) {
        RightButtonDown = 1;
        HeldButton = 2;
        ClickedButton = 2;
      }
      return PassOn;
    case Msg::RButtonUp:
      RightButtonDown = 0;
      if (HeldButton == 2) HeldButton = 0;
      return PassOn;
    case Msg::RButtonDblClk:
      if (CursorClipOption) {
        if (qzSystem::IsCursorClipped()) qzSystem::UnclipCursor();
        else qzSystem::ClipCursorToScreen();
      }
      return 0;
    case Msg::MidiNotify:
      OnMidiNotify(m.a);
      return PassOn;
    case Msg::Close:
      // A close request from outside (the window manager, Alt+F4) quits as
      // Esc does, high score kept. A quit the game began itself arrives
      // here with ClosingState 2 and has saved already where it should.
      if (ClosingState == 0) {
        // The high score is saved before the quit. ClosingState 1 keeps a second close message
        // from saving again.
        ClosingState = 1;
        HiScore_Save();
      }
      if (ClosingState < 2) qzSystem::Quit();
      plat::DestroyMainWindow();
      return 0;
    case Msg::Destroy:
      plat::PostQuitMessage(0);
      return 0;
    default:
      return PassOn;
  }
}

// With the scroll view on, the key goes only to ScrollViewKey, but the commands below still run.
void Game_OnKeyDown(int key) {
  if (ScrollView.on) {
    ScrollViewKey = key;
  } else {
    LastKey = key;
    PressedKey = key;
  }
  switch (key) {
    case VkEscape:
      qzSound::StopMidi();
      HiScore_Save();
      qzSystem::Quit();
      break;
    case 'R':
      // Replay: a full new-game reset, then replay on keyboard input at difficulty 1, starting at
      // scene 2, the first stage in the scene table.
      Game_ResetForNewGame();
      ReplayMode = 1;
      KeyboardMode = 1;
      MouseMode = 0;
      Difficulty = 1;
      SceneNumber = 2;
      PreviousScene = 0;
      break;
    case 'S':
      // Pause toggles between 0 and 1, but not while the continue prompt is up.
      if (ContinuePrompt == 0) Paused = Paused == 0 ? 1 : 0;
      break;
    case 'T':
      qzSound::StopMidi();
      Options_SetDefaults();
      SceneNumber = 1;
      PreviousScene = 0;
      break;
    default:
      break;
  }
}

// The four-state key tracker and the press-and-release detector.
#include <cstdarg>

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "engine/qz_input.h"
#include "engine/qz_input_internal.h"
#include "platform/keyboard.h"

namespace qzInput {

KeyTrackState NextTrackState(KeyTrackState state, bool down) {
  if (down) state = state == KeyTrackUp ? KeyTrackPressed : KeyTrackHeld;
  else state = (state == KeyTrackPressed || state == KeyTrackHeld) ? KeyTrackReleased : KeyTrackUp;
  // The forced 0 is stored, so a key held through a transition starts over
  // as pressed once the transition is gone.
  if (ScreenTransition.level != 0 || ScrollView.on || KeyCaptureMode) state = KeyTrackUp;
  return state;
}

}  // namespace qzInput

namespace {

enum ClickPhase { ClickIdle = 0, ClickArmed = 1, ClickMatched = 2 };

struct KeyClickState {
  int phase;
  int index;
  int matched;
};
KeyClickState gClick;

bool IsMouseCode(int code) { return code == 1 || code == 2; }

}  // namespace

namespace qzSystem {

void TrackKey(int virtualKey, KeyTrackState& state) {
  state = qzInput::NextTrackState(state, plat::IsKeyDown(virtualKey));
}

int KeyClick(int code, ...) {
  // Arms only while nothing is held, so a key already down when the caller
  // starts polling is not taken for a click.
  if (gClick.phase == ClickIdle && LastKey == 0 && HeldButton == 0) gClick.phase = ClickArmed;
  if (gClick.phase == ClickArmed) {
    std::va_list codes;
    va_start(codes, code);
    int index = 0;
    for (int c = code; c != 0; c = va_arg(codes, int), ++index) {
      if (c == PressedKey || c == ClickedButton) {
        gClick.matched = c;
        gClick.index = index;
        gClick.phase = ClickMatched;
        break;
      }
    }
    va_end(codes);
  }
  if (gClick.phase != ClickMatched) return 0;
  int m = gClick.matched;
  bool mouse = IsMouseCode(m);
  if ((!mouse && PressedKey != m) || (mouse && ClickedButton != m)) gClick.phase = ClickIdle;
  if ((!mouse && LastKey == 0) || (mouse && HeldButton == 0)) {
    gClick.phase = ClickIdle;
    PressedKey = 0;
    ClickedButton = 0;
    return m;
  }
  return 0;
}

}  // namespace qzSystem

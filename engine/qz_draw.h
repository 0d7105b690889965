// Display side of the engine: screen, sprite objects, blits, present step and
// screen transitions.
#pragma once

// The running screen transition (all 0 at start).
struct ScreenTransitionState {
  int type;
  int steps;
  int level;
  int direction;  // -1 opening, +1 closing, 0 idle
};
extern ScreenTransitionState ScreenTransition;

// The clip-rectangle wipe (nothing in the game starts it).
struct ClipWipeState {
  int state;  // 0 idle, 1 opening, 2 closing, -1 closed
  int closing;
  int type;
  float speed;
  int lineSize;
  int savedLeft, savedTop, savedRight, savedBottom;
};
extern ClipWipeState ClipWipe;

// The page viewer of the present step (nothing in the game opens it).
struct ScrollViewState {
  int on;
  int pageHeight;
  float pageOffset;
  float backdropX, backdropY;
  int pagePicture, backdropPicture;
};
extern ScrollViewState ScrollView;

namespace qzDraw {
void SetWaitVBlank(int on);
// Frees the shared text font description.
void FreeFonts();
// Bits per pixel of the desktop the screen is shown on.
int DesktopDepth();
// Shows the desktop surface so that a message box can be seen over the
// full-screen display; does nothing while no display device exists.
void FlipToGDISurface();
long Present();
int Release();
// Puts back the clip rectangle saved when the clip-rectangle wipe started and
// ends the wipe; the main loop calls it when a scene changes mid-wipe.
void EndClipWipe();
}  // namespace qzDraw

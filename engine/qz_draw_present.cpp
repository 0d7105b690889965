// The present step: the running screen transition drawn over the finished
// frame, the scroll view, the vertical-blank wait and the copy to the screen;
// and the clip-rectangle wipe.
#include <algorithm>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "platform/virtual_keys.h"

// level counts frames: 0 means no transition, a negative direction counts down from steps to 1,
// and a positive direction counts up from 1 past kClosingLevels.
ScreenTransitionState ScreenTransition;
int WipePicture;
// Only the value 1 makes Present wait; any other value skips the wait.
int WaitVBlank = 1;
ScrollViewState ScrollView;
ClipWipeState ClipWipe;

namespace {

using plat::DisplayResult;
using qzDraw::detail::Code;
using qzDraw::detail::RestoreIfLost;

// Number of frames a closing transition draws: levels 1 to 10.
constexpr int kClosingLevels = 10;

// Sideways shift of a shaken row or band: wider the further the transition
// has run.
int Shake(int steps, int level) {
  // Example: steps 10 and level 8 give a spread of 6, so the shift is Next() % 6 minus 3.
  const int spread = 2 * (steps - level) + 2;
  if (spread <= 0) return 0;
  // As an opening transition counts level down toward 1, steps - level grows and so does the
  // range.
  return qzRandom::Next() % spread - (steps - level + 1);
}

void Capture(int x, int y, int left, int top, int right, int bottom) {
  qzDraw::BlitOpaque(x, y, CaptureObject, left, top, right, bottom);
}

// n is the step count and k the current level. Each case draws the captured old frame, or the wipe
// picture, over the new one.
void DrawTransition(int type, int n, int k) {
  const int W = ScreenWidth;
  const int H = ScreenHeight;
  // The bands, slides, splits and wipes measure their geometry in steps.
  if (n <= 0 && type != TileWipe && type != LineDissolve && type != ShakenLineDissolve) return;
  switch (type) {
    case TileWipe:
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) qzDraw::Blit(64 * i, 48 * j, WipePicture, 64 * (k - 1), 0, 64 * (k - 1) + 64, 48);
      break;
    case LineDissolve:
      for (int y = 0; y < H; ++y)
        if (y % k != 0) Capture(0, y, 0, y, W, y + 1);
      break;
    case ShakenLineDissolve:
      for (int y = 0; y < H; ++y)
        if (y % k != 0) Capture(Shake(n, k), y, 0, y, W, y + 1);
      break;
    case BandDissolve:
    case ShakenBandDissolve:
      // Each band of n rows keeps its first k+1 rows of the old frame, so bands thin as k falls.
      for (int y = 0; y < H; y += n) Capture(type == ShakenBandDissolve ? Shake(n, k) : 0, y, 0, y, W, y + k + 1);
      break;
    // The old frame moves by a growing multiple of a step. Example: H 480, n 10: level 10 shifts
    // it 48 rows, and level 1 shifts it all 480.
    case SlideUp: Capture(0, (-H / n) * (n - k + 1), 0, 0, W, H); break;
    case SlideDown: Capture(0, (H / n) * (n - k + 1), 0, 0, W, H); break;
    case SlideLeft: Capture((-W / n) * (n - k + 1), 0, 0, 0, W, H); break;
    case SlideRight: Capture((W / n) * (n - k + 1), 0, 0, 0, W, H); break;
    case SplitVertical:
      Capture(0, ((-H) / 2 / n) * (n - k + 1), 0, 0, W, H / 2);
      Capture(0, H / 2 + (H / 2 / n) * (n - k + 1), 0, H / 2, W, H);
      break;
    case SplitHorizontal:
      Capture(((-W) / 2 / n) * (n - k + 1), 0, 0, 0, W / 2, H);
      Capture(W / 2 + (W / 2 / n) * (n - k + 1), 0, W / 2, 0, W, H);
      break;
    // The kept strip of the old frame is k steps wide and shrinks to one step at level 1.
    case WipeToLeft: Capture(0, 0, 0, 0, (W / n) * k, H); break;
    case WipeToRight: {
      // The strip's left edge moves right by one step per level, from one step at level n to the
      // full width at level 1.
      const int c = (W / n) * (n - k + 1);
      Capture(c, 0, c, 0, W, H);
      break;
    }
    default:  // Cut, and values that name no transition
      break;
  }
}

void DrawScrollView() {
  const plat::Rect clip = ClipRect;
  // Eleven by eleven tiles of 64×48, one more each way than a 640×480 screen, so the offset never
  // uncovers an edge.
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
      qzDraw::Blit(64 * i + static_cast<int>(ScrollView.backdropX), 48 * j + static_cast<int>(ScrollView.backdropY),
                   ScrollView.backdropPicture, 0, 0, 64, 48);
  ScrollView.backdropX -= FrameDelta * 10;
  ScrollView.backdropY -= FrameDelta * 10;
  // The offsets are pulled back by one tile, keeping each in the range above -64 or -48, so the
  // tiling repeats seamlessly.
  if (ScrollView.backdropX <= -64) ScrollView.backdropX += 64;
  if (ScrollView.backdropY <= -48) ScrollView.backdropY += 48;

  const int p = static_cast<int>(ScrollView.pageOffset);
  // The page is drawn into the clip rectangle, starting at page row p.
  qzDraw::Blit(clip.left, clip.top, ScrollView.pagePicture, 0, p, clip.right - clip.left, p + (clip.bottom - clip.top));

  switch (ScrollViewKey) {
    // Up and down move the page 100 per unit of frame time; left and right move it 300, as faster
    // paging.
    case VkUp: ScrollView.pageOffset -= FrameDelta * 100; break;
    case VkLeft: ScrollView.pageOffset -= FrameDelta * 300; break;
    case VkDown: ScrollView.pageOffset += FrameDelta * 100; break;
    case VkRight: ScrollView.pageOffset += FrameDelta * 300; break;
    default: break;
  }
  // Largest offset that still fills the view. Example: a 1000-row page in a 480-row view gives
  // 520.
  const float last = static_cast<float>(ScrollView.pageHeight - (clip.bottom - clip.top));
  if (ScrollView.pageOffset > last) ScrollView.pageOffset = last;
  // Last, so that a page shorter than the view never reads above its top.
  if (ScrollView.pageOffset < 0) ScrollView.pageOffset = 0;
}

}  // namespace

namespace qzDraw {

long Present() {
  ScreenTransitionState& t = ScreenTransition;
  if (t.level != 0) {
    // The level is drawn before it moves, so an opening transition of n steps draws n frames and a
    // closing one draws kClosingLevels.
    DrawTransition(t.type, t.steps, t.level);
    t.level += t.direction;
    // Reaching either end stops the transition. The TileWipe opening is started separately by
    // StartOpeningWipe.
    if ((t.direction == -1 && t.level < 1) || (t.direction == 1 && t.level > kClosingLevels)) {
      t.level = 0;
      t.direction = 0;
    }
  }
  if (ScrollView.on) DrawScrollView();
  if (WaitVBlank == 1) {
    // A failed wait returns before anything reaches the screen.
    DisplayResult r = plat::WaitForVerticalBlank(DrawDevice);
    if (r != DisplayResult::Ok) return Code(r);  // this frame is not shown
  }
  const plat::Rect dest{PresentRect.left, PresentRect.top, PresentRect.right, PresentRect.bottom};
  // The back buffer's ScreenRect is copied to PresentRect, the window position set in Screen.
  return Code(RestoreIfLost(plat::PresentToPrimary(PrimarySurface, dest, BackBuffer, ScreenRect)));
}

void SetWaitVBlank(int on) { WaitVBlank = on; }

long CaptureToObject(int number, int left, int top, int right, int bottom) {
  plat::Surface* target = detail::ObjectSurface(number);
  if (!target || !BackBuffer) return Code(DisplayResult::Failed);
  // The rectangle is copied to the top left of the target, whatever its position on the back
  // buffer.
  return Code(RestoreIfLost(plat::BltFast(target, 0, 0, BackBuffer, {left, top, right, bottom}, false)));
}

void StartTransition(int type, int steps, int scene) {
  ScreenTransition.type = type;
  ScreenTransition.steps = steps;
  if (type != TileWipe) {
    // The back buffer still holds the last frame of the old scene; it becomes the picture the
    // transition draws. Cut draws nothing, so it captures nothing.
    if (type != Cut) CaptureToObject(CaptureObject, 0, 0, ScreenWidth, ScreenHeight);
    SceneNumber = scene;
    PreviousScene = 0;  // the next pass runs the scene's first frame, even for the same scene
    // With steps of 0 the level is 0 and no transition runs. A Cut with steps runs that many
    // frames that draw nothing.
    ScreenTransition.level = steps;
    ScreenTransition.direction = -1;
  } else {
    // The wipe keeps the scene number aside instead of switching now, and first runs its closing
    // frames.
    PendingScene = scene;
    StartClosingTransition();
  }
}

void StartClosingTransition() {
  ScreenTransition.level = 1;
  ScreenTransition.direction = 1;
}

void StartOpeningWipe() {
  ScreenTransition.level = kClosingLevels;
  ScreenTransition.direction = -1;
}

void SetWipePicture(const char* name) {
  // Colour 0 is made the key before loading, which also turns top-left keying off for later loads.
  SetColorKey(0);
  WipePicture = LoadObject(name, 2);
}

void OpenScrollView(const char* page, const char* backdrop, int pageHeight) {
  SetColorKey(0);
  // 0 is the value Screen resets these to, read as "nothing loaded yet". Later calls swap pictures
  // into the same numbers instead of taking new ones.
  if (ScrollView.pagePicture == 0) {
    ScrollView.pagePicture = LoadObject(page, 2);
    ScrollView.backdropPicture = LoadObject(backdrop, 2);
  } else {
    SwapObject(page, ScrollView.pagePicture, 2);
    SwapObject(backdrop, ScrollView.backdropPicture, 2);
  }
  ScrollView.pageOffset = 0;
  ScrollView.pageHeight = pageHeight;
}

void ToggleScrollView() {
  // The view only opens once OpenScrollView has given it a page height.
  if (ScrollView.on) ScrollView.on = 0;
  else if (ScrollView.pageHeight != 0) ScrollView.on = 1;
}

}  // namespace qzDraw

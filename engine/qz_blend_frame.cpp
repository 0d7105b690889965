// The clipping, locking and walking frame of the software copies.
#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"

namespace {

using plat::DisplayResult;

// Cuts the run of n pixels starting at `a` to 0 .. limit - 1, moving its
// partner run `b` (the other surface's side of the walk) along.
void CutRun(int& a, int& b, int& n, int limit) {
  if (a < 0) {
    n += a;
    b -= a;
    a = 0;
  }
  if (a + n > limit) n = limit - a;
}

}  // namespace

namespace qzDraw::detail {

FrameOpen OpenSoftwareFrame(int x, int y, int object, int left, int top, int right, int bottom,
                            SoftwareFrame* frame) {
  int w = right - left;
  int h = bottom - top;
  if (x + w > ClipRect.right) w = ClipRect.right - x;
  if (y + h > ClipRect.bottom) h = ClipRect.bottom - y;
  if (x < ClipRect.left) {
    const int c = ClipRect.left - x;
    left += c;
    w -= c;
    x = ClipRect.left;
  }
  if (y < ClipRect.top) {
    const int c = ClipRect.top - y;
    top += c;
    h -= c;
    y = ClipRect.top;
  }
  if (w < 0 || h < 0) return FrameOpen::Outside;

  SoftwareFrame& f = *frame;
  f.sourceSurface = ObjectSurface(object);
  if (plat::LockSurface(f.sourceSurface, &f.sourceLock) != DisplayResult::Ok) return FrameOpen::LockFailed;
  if (plat::LockSurface(BackBuffer, &f.backLock) != DisplayResult::Ok) {
    plat::UnlockSurface(f.sourceSurface);
    return FrameOpen::LockFailed;
  }
  // ClipRect is not bound to the back buffer, nor the source rectangle to its
  // picture (a failed load leaves callers drawing the screen-sized work
  // object with their own rectangles); the walk stays inside both surfaces.
  CutRun(x, left, w, f.backLock.width);
  CutRun(left, x, w, f.sourceLock.width);
  CutRun(y, top, h, f.backLock.height);
  CutRun(top, y, h, f.sourceLock.height);
  const bool empty = w <= 0 || h <= 0;
  f.x = x;
  f.y = y;
  f.left = left;
  f.top = top;
  f.width = empty ? 0 : w;
  f.height = empty ? 0 : h;
  return FrameOpen::Locked;
}

void CloseSoftwareFrame(const SoftwareFrame& frame) {
  plat::UnlockSurface(frame.sourceSurface);
  plat::UnlockSurface(BackBuffer);
}

}  // namespace qzDraw::detail

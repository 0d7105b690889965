// Colour fills and the copies of sprite objects onto the back buffer,
// clipped to ClipRect.
#include <algorithm>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_system.h"

namespace {

using plat::DisplayResult;
using qzDraw::detail::Code;
using qzDraw::detail::ObjectSurface;
using qzDraw::detail::RestoreIfLost;

// Hands the rectangle to the device's colour fill without ClipRect and passes its result back as a
// code, 0 when done.
long Fill(plat::Surface* surface, int left, int top, int right, int bottom, uint16_t pixel) {
  return Code(plat::ColorFill(surface, {left, top, right, bottom}, pixel));
}

// Clips a copy to ClipRect: the far edges first, then the near ones, moving
// the destination and the source rectangle together.
void CopyClipped(plat::Surface* destination, int x, int y, int object, int left, int top, int right,
                 int bottom, bool keyed) {
  // An object number outside the table, or a record without a surface, leaves nothing to copy.
  plat::Surface* source = ObjectSurface(object);
  if (!destination || !source) return;
  // A far edge is cut by shrinking the source rectangle: x 600, left 0, right 100 with
  // ClipRect.right 640 gives right 40, so 40 columns land at 600 to 639.
  if (x + (right - left) > ClipRect.right) right = ClipRect.right - x + left;
  if (y + (bottom - top) > ClipRect.bottom) bottom = ClipRect.bottom - y + top;
  // A near edge moves the source start by as much as the destination: x -10 against ClipRect.left
  // 0 gives left 10 and x 0.
  if (x < ClipRect.left) {
    left += ClipRect.left - x;
    x = ClipRect.left;
  }
  if (y < ClipRect.top) {
    top += ClipRect.top - y;
    y = ClipRect.top;
  }
  if (right < left || bottom < top) return;  // wholly outside ClipRect
  // When the copy meets a lost surface the restore runs, and this copy is not redone.
  RestoreIfLost(plat::BltFast(destination, x, y, source, {left, top, right, bottom}, keyed));
}

void Stretch(int x, int y, int object, int left, int top, int right, int bottom, int width, int height,
             bool keyed) {
  // A target size of zero or less draws nothing.
  if (width <= 0 || height <= 0) return;
  plat::Surface* source = ObjectSurface(object);
  if (!BackBuffer || !source) return;
  // A stretching device scales straight onto BackBuffer and is handed ClipRect to clip against.
  if (CanStretch) {
    RestoreIfLost(plat::BltStretch(BackBuffer, {x, y, x + width, y + height}, source,
                                   {left, top, right, bottom}, keyed, &ClipRect));
    return;
  }
  // Without a stretching device: stretch into the work surface with the
  // drawing functions, then copy from there through the clipped copy.
  plat::Surface* work = ObjectSurface(WorkObject);
  plat::DrawingContext* workDc = plat::GetDrawingContext(work);
  plat::DrawingContext* sourceDc = plat::GetDrawingContext(source);
  if (workDc && sourceDc) plat::StretchSurface(workDc, {0, 0, width, height}, sourceDc, {left, top, right, bottom});
  // Both contexts are released before the failure check, so neither stays held when the other
  // could not be had.
  plat::ReleaseDrawingContext(workDc);
  plat::ReleaseDrawingContext(sourceDc);
  if (!workDc || !sourceDc) return;
  // What does not fit the work surface lies beyond the screen's far edges.
  const int w = std::min(width, plat::SurfaceWidth(work));
  const int h = std::min(height, plat::SurfaceHeight(work));
  // The stretched picture sits at the work surface's top-left, and the keyed flag decides again
  // whether the colour key applies on this last copy.
  CopyClipped(BackBuffer, x, y, WorkObject, 0, 0, w, h, keyed);
}

}  // namespace

namespace qzDraw {

// Fills the whole screen size with pixel 0, not just ClipRect.
long Clear() { return Fill(BackBuffer, 0, 0, ScreenWidth, ScreenHeight, 0); }

long ClearObject(int object) {
  plat::Surface* s = ObjectSurface(object);
  return Fill(s, 0, 0, plat::SurfaceWidth(s), plat::SurfaceHeight(s), 0);
}

long ClearRect(int left, int top, int right, int bottom) { return Fill(BackBuffer, left, top, right, bottom, 0); }

// Draws four one-pixel black strips just inside the rectangle; for (10, 10, 20, 20) they are row
// 10, row 19, column 10 and column 19. Only the last fill's result is returned.
long FrameRect(int left, int top, int right, int bottom) {
  Fill(BackBuffer, left, top, right, top + 1, 0);
  Fill(BackBuffer, left, bottom - 1, right, bottom, 0);
  Fill(BackBuffer, left, top, left + 1, bottom, 0);
  return Fill(BackBuffer, right - 1, top, right, bottom, 0);
}

long ClearWhite() {
  return Fill(BackBuffer, 0, 0, ScreenWidth, ScreenHeight, static_cast<uint16_t>(PixelFormat.whitePixel));
}

long ClearRectWhite(int left, int top, int right, int bottom) {
  return Fill(BackBuffer, left, top, right, bottom, static_cast<uint16_t>(PixelFormat.whitePixel));
}

long FillRect(int left, int top, int right, int bottom, uint16_t colour) {
  return Fill(BackBuffer, left, top, right, bottom, colour);
}

// The colour-keyed copy; BlitOpaque below passes false instead.
void Blit(int x, int y, int object, int left, int top, int right, int bottom) {
  CopyClipped(BackBuffer, x, y, object, left, top, right, bottom, true);
}

void BlitOpaque(int x, int y, int object, int left, int top, int right, int bottom) {
  CopyClipped(BackBuffer, x, y, object, left, top, right, bottom, false);
}

// Draws into another object, yet the clipping is still ClipRect's, not that object's size.
void BlitToObject(int destination, int x, int y, int object, int left, int top, int right, int bottom) {
  CopyClipped(ObjectSurface(destination), x, y, object, left, top, right, bottom, true);
}

void BlitOpaqueToObject(int destination, int x, int y, int object, int left, int top, int right,
                        int bottom) {
  CopyClipped(ObjectSurface(destination), x, y, object, left, top, right, bottom, false);
}

void BlitStretch(int x, int y, int object, int left, int top, int right, int bottom, int width, int height) {
  Stretch(x, y, object, left, top, right, bottom, width, height, true);
}

void BlitStretchOpaque(int x, int y, int object, int left, int top, int right, int bottom, int width,
                       int height) {
  Stretch(x, y, object, left, top, right, bottom, width, height, false);
}

// Halves both the pixel and the colour, masks each with halfMask so no bit shifts into the next
// channel, and adds them: a channel of 30 under a colour channel of 10 becomes 15 + 5 = 20.
// Returns 1 when done or wholly clipped, 0 when the lock fails.
int FillRectHalf(int left, int top, int right, int bottom, uint16_t colour) {
  right = std::min(right, ClipRect.right);
  bottom = std::min(bottom, ClipRect.bottom);
  left = std::max(left, ClipRect.left);
  top = std::max(top, ClipRect.top);
  if (right < left || bottom < top) return 1;
  plat::LockedSurface lock;
  if (plat::LockSurface(BackBuffer, &lock) != DisplayResult::Ok) return 0;
  // The clip rectangle is not bound to the surface; the walk is.
  right = std::min(right, lock.width);
  bottom = std::min(bottom, lock.height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  // Rows are stepped in 16-bit pixels, so the pitch is halved.
  const int pitch = lock.pitch / 2;
  const uint16_t half = static_cast<uint16_t>(PixelFormat.halfMask);
  const uint16_t c = static_cast<uint16_t>((colour >> 1) & half);
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = lock.pixels + static_cast<size_t>(y) * pitch;
    for (int x = left; x < right; ++x) row[x] = static_cast<uint16_t>(((row[x] >> 1) & half) + c);
  }
  plat::UnlockSurface(BackBuffer);
  return 1;
}

// Mode 1 mirrors left to right, 2 flips top to bottom, 3 does both, and any other mode copies
// straight. Clipping keeps how many columns and rows were cut instead of moving left and top,
// since a mirrored column counts back from right.
int BlitMirror(int x, int y, int mode, int object, int left, int top, int right, int bottom) {
  int w = right - left;
  int h = bottom - top;
  int cutColumns = 0, cutRows = 0;
  if (x + w > ClipRect.right) w = ClipRect.right - x;
  if (y + h > ClipRect.bottom) h = ClipRect.bottom - y;
  if (x < ClipRect.left) {
    cutColumns = ClipRect.left - x;
    w -= cutColumns;
  }
  if (y < ClipRect.top) {
    cutRows = ClipRect.top - y;
    h -= cutRows;
  }
  if (w < 0 || h < 0) return 1;

  plat::Surface* source = ObjectSurface(object);
  plat::LockedSurface src, dst;
  // The source is locked first; if BackBuffer then fails, the source is unlocked before returning
  // 0.
  if (plat::LockSurface(source, &src) != DisplayResult::Ok) return 0;
  if (plat::LockSurface(BackBuffer, &dst) != DisplayResult::Ok) {
    plat::UnlockSurface(source);
    return 0;
  }
  const bool mirrored = mode == 1 || mode == 3;
  const bool flipped = mode == 2 || mode == 3;
  for (int m = cutRows; m < cutRows + h; ++m) {
    const int dy = y + m;
    const int sy = flipped ? bottom - 1 - m : top + m;
    // Neither surface is walked outside itself, whatever the rectangles say.
    if (dy < 0 || dy >= dst.height || sy < 0 || sy >= src.height) continue;
    const uint16_t* srow = src.pixels + static_cast<size_t>(sy) * (src.pitch / 2);
    uint16_t* drow = dst.pixels + static_cast<size_t>(dy) * (dst.pitch / 2);
    for (int k = cutColumns; k < cutColumns + w; ++k) {
      const int dx = x + k;
      // Mirrored example: left 0, right 100, x -10 gives cutColumns 10, so the first drawn column,
      // dx 0, reads source column 89.
      const int sx = mirrored ? right - 1 - k : left + k;
      if (dx < 0 || dx >= dst.width || sx < 0 || sx >= src.width) continue;
      // Source pixels of value 0 are skipped, whatever colour key the object has.
      if (srow[sx] != 0) drow[dx] = srow[sx];
    }
  }
  plat::UnlockSurface(source);
  plat::UnlockSurface(BackBuffer);
  return 1;
}

}  // namespace qzDraw

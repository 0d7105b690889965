// The clip-rectangle wipe: ClipRect itself grows out of, or shrinks into, a
// line or a point, so that everything drawn meanwhile is cut to it.
#include <algorithm>

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"

namespace {

plat::Rect Saved() { return {ClipWipe.savedLeft, ClipWipe.savedTop, ClipWipe.savedRight, ClipWipe.savedBottom}; }

struct Middle {
  int x, y, half;
};
Middle MiddleOfSaved() {
  const plat::Rect s = Saved();
  return {s.left + (s.right - s.left) / 2, s.top + (s.bottom - s.top) / 2, ClipWipe.lineSize / 2};
}

// Moves an edge pair apart by `step`; once either edge reaches its saved
// place both take their saved places. True when the pair is back.
bool Open(int& low, int& high, int savedLow, int savedHigh, int step) {
  if (low <= savedLow && high >= savedHigh) return true;
  low -= step;
  high += step;
  if (low <= savedLow || high >= savedHigh) {
    low = savedLow;
    high = savedHigh;
    return true;
  }
  return false;
}

// Opens the first edge pair fully, then the second; true when both are back.
bool OpenInTurn(int& low, int& high, int savedLow, int savedHigh, int& low2, int& high2, int savedLow2,
                int savedHigh2, int step) {
  if (!(low <= savedLow && high >= savedHigh)) {
    Open(low, high, savedLow, savedHigh, step);
    return false;
  }
  return Open(low2, high2, savedLow2, savedHigh2, step);
}

// Narrows the first edge pair to `half` either side of `middle`, then shuts
// the second pair; true once shut.
bool NarrowThenShut(int& low, int& high, int middle, int half, int& low2, int& high2, int step) {
  if (low < middle - half && high > middle + half) {
    low += step;
    high -= step;
    if (low >= middle - half || high <= middle + half) {
      low = middle - half;
      high = middle + half;
    }
    return false;
  }
  low2 += step;
  high2 -= step;
  return low2 >= high2;
}

// One frame of an opening wipe; true when the rectangle is whole again.
bool OpenStep(plat::Rect& c, const plat::Rect& s, int step) {
  switch (ClipWipe.type) {
    case 1: c.top = std::max(c.top - step, s.top); return c.top == s.top;
    case 2: c.bottom = std::min(c.bottom + step, s.bottom); return c.bottom == s.bottom;
    case 3: c.left = std::max(c.left - step, s.left); return c.left == s.left;
    case 4: c.right = std::min(c.right + step, s.right); return c.right == s.right;
    case 5: return Open(c.top, c.bottom, s.top, s.bottom, step);
    case 6: return Open(c.left, c.right, s.left, s.right, step);
    case 7: {
      const bool rows = Open(c.top, c.bottom, s.top, s.bottom, step);
      const bool columns = Open(c.left, c.right, s.left, s.right, step);
      return rows && columns;
    }
    case 8:  // the line opens to full height, then to full width
      return OpenInTurn(c.top, c.bottom, s.top, s.bottom, c.left, c.right, s.left, s.right, step);
    default:  // 9: the column opens to full width, then to full height
      return OpenInTurn(c.left, c.right, s.left, s.right, c.top, c.bottom, s.top, s.bottom, step);
  }
}

// One frame of a closing wipe; true when nothing is left open.
bool CloseStep(plat::Rect& c, const plat::Rect& s, int step) {
  const Middle m = MiddleOfSaved();
  switch (ClipWipe.type) {
    case 1: c.top += step; return c.top >= s.bottom;
    case 2: c.bottom -= step; return c.bottom <= s.top;
    case 3: c.left += step; return c.left >= s.right;
    case 4: c.right -= step; return c.right <= s.left;
    case 5: c.top += step; c.bottom -= step; return c.top >= c.bottom;
    case 6: c.left += step; c.right -= step; return c.left >= c.right;
    case 7:
      c.left += step;
      c.right -= step;
      c.top += step;
      c.bottom -= step;
      if (c.left >= c.right) c.left = c.right = m.x;
      if (c.top >= c.bottom) c.top = c.bottom = m.y;
      return c.left == c.right && c.top == c.bottom;
    case 8:  // narrows to a column of the line size, then shuts
      return NarrowThenShut(c.left, c.right, m.x, m.half, c.top, c.bottom, step);
    default:  // 9: flattens to a line of the line size, then shuts
      return NarrowThenShut(c.top, c.bottom, m.y, m.half, c.left, c.right, step);
  }
}

}  // namespace

namespace qzDraw {

int StartClipWipe(int closing, int type, float speed, int size) {
  if (ClipWipe.state > 0) return 0;
  if (ClipWipe.state == -1) ClipRect = Saved();
  ClipWipe.savedLeft = ClipRect.left;
  ClipWipe.savedTop = ClipRect.top;
  ClipWipe.savedRight = ClipRect.right;
  ClipWipe.savedBottom = ClipRect.bottom;
  // 0 asks for a shape at random; so does a value that names none.
  if (type < 1 || type > 9) type = qzRandom::Next() % 9 + 1;
  ClipWipe.closing = closing;
  ClipWipe.type = type;
  ClipWipe.speed = speed;
  ClipWipe.lineSize = size;
  if (closing) {
    ClipWipe.state = 2;
    return 1;
  }
  ClipWipe.state = 1;
  const plat::Rect s = Saved();
  const Middle m = MiddleOfSaved();
  plat::Rect& c = ClipRect;
  switch (type) {
    case 1: c.top = s.bottom; break;
    case 2: c.bottom = s.top; break;
    case 3: c.left = s.right; break;
    case 4: c.right = s.left; break;
    case 5: c.top = c.bottom = m.y; break;
    case 6: c.left = c.right = m.x; break;
    case 7: c.left = c.right = m.x; c.top = c.bottom = m.y; break;
    case 8: c.left = m.x - m.half; c.right = m.x + m.half; c.top = c.bottom = m.y; break;
    default: c.top = m.y - m.half; c.bottom = m.y + m.half; c.left = c.right = m.x; break;
  }
  return 1;
}

int UpdateClipWipe() {
  if (ClipWipe.state <= 0) return 0;
  const int step = static_cast<int>(FrameDelta * ClipWipe.speed) + 1;
  if (ClipWipe.state == 1) {
    if (OpenStep(ClipRect, Saved(), step)) ClipWipe.state = 0;
  } else if (CloseStep(ClipRect, Saved(), step)) {
    ClipWipe.state = -1;
  }
  return 1;
}

void CloseClip() {
  ClipWipe.savedLeft = ClipRect.left;
  ClipWipe.savedTop = ClipRect.top;
  ClipWipe.savedRight = ClipRect.right;
  ClipWipe.savedBottom = ClipRect.bottom;
  ClipRect.right = ClipRect.left;
  ClipRect.bottom = ClipRect.top;
  ClipWipe.state = -1;
}

void EndClipWipe() {
  if (ClipWipe.state <= 0) return;  // a closed wipe stays closed
  ClipRect = Saved();
  ClipWipe.state = 0;
}

}  // namespace qzDraw

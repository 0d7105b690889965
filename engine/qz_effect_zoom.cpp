// The 2x and 4x enlargements in place: the region is spread into blocks on
// the work object, then copied back over itself from its top-left corner.
#include "engine/qz_effect.h"
#include "engine/qz_effect_internal.h"

namespace {

// `dotted` fills only the top-left `dot` x `dot` pixels of each block; the
// rest keep what the work object held.
int Enlarge(int x, int y, int width, int height, int dotted, int factor, int dot) {
  plat::Surface* work = nullptr;
  plat::LockedSurface w, back;
  if (!qzDraw::detail::LockObjectThenBack(WorkObject, &work, &w, &back)) return 0;
  // Only the part of the region on the back buffer is read, and only as much
  // as fits the work object once enlarged; the enlargement starts at that
  // part's top-left corner.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int cols = std::min(x + width, back.width) - x0;
  const int rows = std::min(y + height, back.height) - y0;
  const int usedCols = std::min(cols, w.width / factor), usedRows = std::min(rows, w.height / factor);
  const int fill = dotted ? dot : factor;
  const size_t workPitch = static_cast<size_t>(w.pitch / 2), backPitch = static_cast<size_t>(back.pitch / 2);
  for (int r = 0; r < usedRows; ++r)
    for (int c = 0; c < usedCols; ++c) {
      const uint16_t p = back.pixels[static_cast<size_t>(y0 + r) * backPitch + (x0 + c)];
      for (int dy = 0; dy < fill; ++dy) {
        uint16_t* out = w.pixels + static_cast<size_t>(factor * r + dy) * workPitch + factor * c;
        for (int dx = 0; dx < fill; ++dx) out[dx] = p;
      }
    }
  plat::UnlockSurface(work);
  plat::UnlockSurface(BackBuffer);
  if (usedCols > 0 && usedRows > 0)
    qzDraw::BlitOpaque(x0, y0, WorkObject, 0, 0, factor * usedCols, factor * usedRows);
  return 1;
}

}  // namespace

namespace qzDraw {

int Zoom2x(int x, int y, int width, int height, int dotted) { return Enlarge(x, y, width, height, dotted, 2, 1); }

int Zoom4x(int x, int y, int width, int height, int dotted) { return Enlarge(x, y, width, height, dotted, 4, 2); }

}  // namespace qzDraw

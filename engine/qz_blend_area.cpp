// Blends that look at a pixel's neighbourhood: edge smoothing and box blur.
#include <algorithm>

#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

namespace {

using qzDraw::blend::Channels5;
using qzDraw::blend::Place5;
using qzDraw::blend::WithFrame;
using qzDraw::detail::SoftwareFrame;

struct ChannelSum {
  int r = 0, g = 0, b = 0;
  void Add(uint16_t pixel) {
    const uint8_t* c = Channels5(pixel);
    r += c[0];
    g += c[1];
    b += c[2];
  }
  uint16_t Average(int n) const { return Place5(r / n, g / n, b / n); }
};

}  // namespace

namespace qzDraw {

int BlitSmoothEdge(int x, int y, int object, int left, int top, int right, int bottom) {
  return WithFrame(x, y, object, left, top, right, bottom, [](const SoftwareFrame& f) {
    for (int j = 0; j < f.height; ++j) {
      const uint16_t* s = f.SourceRow(j);
      uint16_t* d = f.BackRow(j);
      for (int i = 0; i < f.width; ++i) {
        if (s[i] == 0) continue;
        ChannelSum sum;
        sum.Add(s[i]);
        int n = 1;
        // Neighbours inside the walked rectangle, left, right, up, down, that
        // the picture leaves transparent: the back buffer shows there.
        const auto beside = [&](bool inside, int di, int dj) {
          if (!inside || f.SourceRow(j + dj)[i + di] != 0) return;
          sum.Add(f.BackRow(j + dj)[i + di]);
          ++n;
        };
        beside(i > 0, -1, 0);
        beside(i < f.width - 1, 1, 0);
        beside(j > 0, 0, -1);
        beside(j < f.height - 1, 0, 1);
        // Those neighbours are never written, so the walk order does not
        // matter.
        d[i] = n > 1 ? sum.Average(n) : s[i];
      }
    }
  });
}

int BlitBlur(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  return WithFrame(x, y, object, left, top, right, bottom, [n](const SoftwareFrame& f) {
    // The block must fit the walked rectangle.
    const int size = std::clamp(n, 1, std::max(1, std::min(f.width, f.height)));
    for (int j = 0; j < f.height; ++j) {
      const uint16_t* s = f.SourceRow(j);
      uint16_t* d = f.BackRow(j);
      // Blocks that would reach past the far edges are moved back inside.
      const int blockTop = std::min(j, f.height - size);
      for (int i = 0; i < f.width; ++i) {
        if (s[i] == 0) continue;
        const int blockLeft = std::min(i, f.width - size);
        ChannelSum sum;  // transparent pixels count as black
        for (int bj = blockTop; bj < blockTop + size; ++bj) {
          const uint16_t* row = f.SourceRow(bj);
          for (int bi = blockLeft; bi < blockLeft + size; ++bi) sum.Add(row[bi]);
        }
        d[i] = sum.Average(size * size);
      }
    }
  });
}

}  // namespace qzDraw

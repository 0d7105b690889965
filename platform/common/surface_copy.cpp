// Surfaces in our own memory: creation, loss and restore, colour keys, the
// plain, keyed and stretched copies, colour fills and locks.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/common/surface_store.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

bool Inside(const Surface& s, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= s.width && r.bottom <= s.height &&
         r.left <= r.right && r.top <= r.bottom;
}

// One row of a keyed copy, the hot path of every frame: eight pixels at a
// time where the processor offers it, as a compare and a blend.
inline void KeyedRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int n, uint16_t key) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (; i + 8 <= n; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i transparent = _mm_cmpeq_epi16(s, k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_or_si128(_mm_and_si128(transparent, d), _mm_andnot_si128(transparent, s)));
  }
#endif
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}
inline void KeyedRangeRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int n,
                          uint16_t low, uint16_t high) {
  for (int i = 0; i < n; ++i) dst[i] = (src[i] >= low && src[i] <= high) ? dst[i] : src[i];
}

// One row of a colour fill; a plain store loop would go one pixel at a time.
inline void FillRow(uint16_t* dst, int n, uint16_t pixel) {
  if ((pixel & 0xFF) == (pixel >> 8)) {  // black, white and the like: a byte fill
    std::memset(dst, pixel & 0xFF, static_cast<size_t>(n) * 2);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi16(static_cast<short>(pixel));
  for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
  for (; i < n; ++i) dst[i] = pixel;
}

// Rebuilds the opaque runs of a picture under its single-colour key.
void BuildOpaqueRuns(Surface& s) {
  if (!s.runs) s.runs = std::make_unique<OpaqueRuns>();
  OpaqueRuns& o = *s.runs;
  o.runs.clear();
  o.rowStart.resize(static_cast<size_t>(s.height) + 1);
  const uint16_t key = s.keyLow;
  for (int y = 0; y < s.height; ++y) {
    o.rowStart[y] = static_cast<uint32_t>(o.runs.size());
    const uint16_t* row = s.Row(y);
    int x = 0;
    while (x < s.width) {
      while (x < s.width && row[x] == key) ++x;
      if (x == s.width) break;
      const int first = x;
      while (x < s.width && row[x] != key) ++x;
      o.runs.push_back({y, first, x});
    }
  }
  o.rowStart[s.height] = static_cast<uint32_t>(o.runs.size());
  o.version = s.pixelVersion;
}

// The runs of a keyed picture when they are worth having: already built for
// its pixels, or built now because it was copied unchanged before.
const OpaqueRuns* RunsFor(Surface& s) {
  if (s.runs && s.runs->version == s.pixelVersion) return s.runs.get();
  if (s.keyedCopyVersion != s.pixelVersion) {
    s.keyedCopyVersion = s.pixelVersion;
    return nullptr;
  }
  BuildOpaqueRuns(s);
  return s.runs.get();
}

// Copies `Pixels` pixels as one block; the compiler makes it one or two
// vector moves.
template <int Pixels>
inline void CopyBlock(uint16_t* d, const uint16_t* s) {
  std::memcpy(d, s, Pixels * 2);
}

// Copies n > 0 pixels. Runs are short and many, so the copy is inline and
// free of loops (a loop's exit at a different count on every row is a
// mispredicted branch, which costs more than the copy): blocks from the start
// and blocks ending at the run's end, overlapping in the middle.
inline void CopySpan(uint16_t* __restrict d, const uint16_t* __restrict s, int n) {
  if (n > 64) {
    std::memcpy(d, s, static_cast<size_t>(n) * 2);
  } else if (n > 32) {
    CopyBlock<32>(d, s);
    CopyBlock<32>(d + n - 32, s + n - 32);
  } else if (n > 16) {
    CopyBlock<16>(d, s);
    CopyBlock<16>(d + n - 16, s + n - 16);
  } else if (n >= 8) {
    CopyBlock<8>(d, s);
    CopyBlock<8>(d + n - 8, s + n - 8);
  } else if (n >= 4) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 4, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 4, &b, 8);
  } else if (n >= 2) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 2, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 2, &b, 4);
  } else {
    d[0] = s[0];
  }
}

// A keyed copy through the runs: only opaque pixels are read and written,
// whole runs at a time.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Wider moves where the processor has them, chosen when the program starts.
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void CopyRuns(Surface& dst, int x, int y, const Surface& src, const OpaqueRuns& o, const Rect& r) {
  const OpaqueRuns::Run* runs = o.runs.data();
  if (r.left == 0 && r.top == 0 && r.right == src.width && r.bottom == src.height) {
    // The whole picture, the usual case: one walk over every run.
    const uint16_t* s = src.memory.get();
    uint16_t* d = dst.Row(y) + x;
    const std::ptrdiff_t sp = src.pitch, dp = dst.pitch;
    for (const OpaqueRuns::Run* run = runs, *end = runs + o.runs.size(); run != end; ++run)
      CopySpan(d + run->row * dp + run->first, s + run->row * sp + run->first, run->end - run->first);
    return;
  }
  for (int row = r.top; row < r.bottom; ++row) {
    const OpaqueRuns::Run* run = runs + o.rowStart[row];
    const OpaqueRuns::Run* end = runs + o.rowStart[row + 1];
    const uint16_t* s = src.Row(row);
    uint16_t* d = dst.Row(y + row - r.top) + x;
    for (; run != end && run->first < r.right; ++run) {
      const int first = std::max(run->first, r.left);
      const int last = std::min(run->end, r.right);
      if (first < last) CopySpan(d + (first - r.left), s + first, last - first);
    }
  }
}

void CopyRows(Surface& dst, int x, int y, const Surface& src, const Rect& r, bool keyed) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  const bool useKey = keyed && src.hasKey;
  for (int row = 0; row < h; ++row) {
    uint16_t* d = dst.Row(y + row) + x;
    const uint16_t* s = src.Row(r.top + row) + r.left;
    if (!useKey) {
      std::memcpy(d, s, static_cast<size_t>(w) * 2);
    } else if (src.keyLow == src.keyHigh) {
      KeyedRow(d, s, w, src.keyLow);
    } else {
      KeyedRangeRow(d, s, w, src.keyLow, src.keyHigh);
    }
  }
}

// A copy of a surface onto itself goes through a scratch copy of the source
// rectangle, so overlapping rectangles read the old pixels.
void CopyWithinSurface(Surface& s, int x, int y, const Rect& r, bool keyed) {
  Surface scratch;
  scratch.width = r.right - r.left;
  scratch.height = r.bottom - r.top;
  scratch.pitch = scratch.width;
  scratch.memory.reset(new uint16_t[static_cast<size_t>(scratch.width) * scratch.height]);
  scratch.hasKey = s.hasKey;
  scratch.keyLow = s.keyLow;
  scratch.keyHigh = s.keyHigh;
  CopyRows(scratch, 0, 0, s, r, false);
  CopyRows(s, x, y, scratch, Rect{0, 0, scratch.width, scratch.height}, keyed);
}

// What every copy checks first: both surfaces there, neither lost nor busy,
// and the source rectangle inside its surface.
DisplayResult CheckCopy(const Surface* destination, const Surface* source, const Rect& sourceRect) {
  if (!destination || !source) return DisplayResult::Failed;
  if (destination->lost || source->lost) return DisplayResult::SurfaceLost;
  if (destination->Busy() || source->Busy() || !Inside(*source, sourceRect)) return DisplayResult::Failed;
  return DisplayResult::Ok;
}

}  // namespace

void ReleaseClipper(Clipper* clipper) { delete clipper; }

std::unique_ptr<Surface> MakeSurface(int width, int height, const PixelMasks& masks,
                                     SurfaceMemory memory) {
  if (width <= 0 || height <= 0) return nullptr;
  auto s = std::make_unique<Surface>();
  s->width = width;
  s->height = height;
  s->pitch = (width + 8 + 15) & ~15;
  s->memory.reset(new uint16_t[static_cast<size_t>(s->pitch) * height]());
  s->masks = masks;
  s->memoryKind = memory;
  return s;
}

void Unshare(Surface& surface) {
  if (Surface* borrower = surface.lentTo) {
    // Someone's picture is in this memory: it goes home before the memory changes.
    std::memcpy(borrower->memory.get(), surface.memory.get(),
                static_cast<size_t>(surface.pitch) * surface.height * 2);
    borrower->contentIn = nullptr;
    surface.lentTo = nullptr;
  }
  if (Surface* holder = surface.contentIn) {
    std::memcpy(surface.memory.get(), holder->memory.get(), static_cast<size_t>(surface.pitch) * surface.height * 2);
    holder->lentTo = nullptr;
    surface.contentIn = nullptr;
  }
}

void MarkSurfaceLost(Surface& surface) {
  Unshare(surface);
  surface.lost = true;
  surface.Touch();
  // Whatever was there is gone; a pattern that no picture has makes code
  // that relies on the old content show itself.
  std::fill_n(surface.memory.get(), static_cast<size_t>(surface.pitch) * surface.height, uint16_t{0xA5A5});
}

int SurfaceWidth(const Surface* surface) { return surface ? surface->width : 0; }
int SurfaceHeight(const Surface* surface) { return surface ? surface->height : 0; }
bool IsSurfaceLost(const Surface* surface) { return surface && surface->lost; }

DisplayResult RestoreSurface(Surface* surface) {
  if (!surface) return DisplayResult::Failed;
  surface->lost = false;
  surface->Touch();
  return DisplayResult::Ok;
}

DisplayResult SetColorKey(Surface* surface, uint16_t low, uint16_t high) {
  if (!surface) return DisplayResult::Failed;
  Unshare(*surface);
  surface->Touch();
  surface->hasKey = true;
  surface->keyLow = std::min(low, high);
  surface->keyHigh = std::max(low, high);
  // Pictures are keyed once their pixels are in: the runs are built here, at
  // load, rather than on a frame's copy.
  if (low == high) BuildOpaqueRuns(*surface);
  return DisplayResult::Ok;
}

DisplayResult GetColorKey(Surface* surface, uint16_t* low, uint16_t* high) {
  if (!surface || !surface->hasKey) return DisplayResult::Failed;
  *low = surface->keyLow;
  *high = surface->keyHigh;
  return DisplayResult::Ok;
}

DisplayResult BltFast(Surface* destination, int x, int y, Surface* source, const Rect& sourceRect,
                      bool keyed) {
  if (DisplayResult r = CheckCopy(destination, source, sourceRect); r != DisplayResult::Ok) return r;
  const int w = sourceRect.right - sourceRect.left;
  const int h = sourceRect.bottom - sourceRect.top;
  if (w == 0 || h == 0) return DisplayResult::Ok;
  if (!Inside(*destination, Rect{x, y, x + w, y + h})) return DisplayResult::Failed;
  Unshare(*source);
  Unshare(*destination);
  const bool wholeRows = !keyed && destination != source && x == 0 && sourceRect.left == 0 &&
                         w == source->width && w == destination->width && source->pitch == destination->pitch;
  if (wholeRows && y == 0 && sourceRect.top == 0 && h == source->height && h == destination->height &&
      source->masks.red == destination->masks.red && source->masks.green == destination->masks.green &&
      source->masks.blue == destination->masks.blue) {
    // The whole surface (the present): the memories change places; the
    // source's picture is copied back only if it is used before it is
    // cleared whole.
    destination->Touch();
    std::swap(destination->memory, source->memory);
    source->contentIn = destination;
    destination->lentTo = source;
    return DisplayResult::Ok;
  }
  // Whole rows between surfaces of one pitch: one block copy, padding included.
  if (wholeRows) {
    destination->Touch();
    std::memcpy(destination->Row(y), source->Row(sourceRect.top), static_cast<size_t>(source->pitch) * h * 2);
    return DisplayResult::Ok;
  }
  destination->Touch();
  if (destination == source) {
    CopyWithinSurface(*destination, x, y, sourceRect, keyed);
  } else if (const OpaqueRuns* runs =
                 keyed && source->hasKey && source->keyLow == source->keyHigh ? RunsFor(*source) : nullptr) {
    CopyRuns(*destination, x, y, *source, *runs, sourceRect);
  } else {
    CopyRows(*destination, x, y, *source, sourceRect, keyed);
  }
  return DisplayResult::Ok;
}

DisplayResult BltStretch(Surface* destination, const Rect& destRect, Surface* source,
                         const Rect& sourceRect, bool keyed, const Rect* clip) {
  if (DisplayResult r = CheckCopy(destination, source, sourceRect); r != DisplayResult::Ok) return r;
  const int64_t dw = destRect.right - destRect.left;
  const int64_t dh = destRect.bottom - destRect.top;
  const int64_t sw = sourceRect.right - sourceRect.left;
  const int64_t sh = sourceRect.bottom - sourceRect.top;
  if (dw < 0 || dh < 0) return DisplayResult::Failed;
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return DisplayResult::Ok;
  Rect visible = destRect;
  if (clip) {
    visible.left = std::max({visible.left, clip->left, 0});
    visible.top = std::max({visible.top, clip->top, 0});
    visible.right = std::min({visible.right, clip->right, destination->width});
    visible.bottom = std::min({visible.bottom, clip->bottom, destination->height});
    if (visible.right <= visible.left || visible.bottom <= visible.top) return DisplayResult::Ok;
  } else if (!Inside(*destination, destRect)) {
    return DisplayResult::Failed;
  }
  if (source == destination) return DisplayResult::Failed;
  Unshare(*source);
  Unshare(*destination);
  destination->Touch();
  const bool useKey = keyed && source->hasKey;
  for (int y = visible.top; y < visible.bottom; ++y) {
    const int sy = sourceRect.top + static_cast<int>((y - destRect.top) * sh / dh);
    const uint16_t* s = source->Row(sy);
    uint16_t* d = destination->Row(y);
    // Step through the source columns without a division per pixel.
    int64_t offset = (visible.left - destRect.left) * sw;
    int sx = sourceRect.left + static_cast<int>(offset / dw);
    int64_t rest = offset % dw;
    const int64_t whole = sw / dw;
    const int64_t part = sw % dw;
    for (int x = visible.left; x < visible.right; ++x) {
      uint16_t p = s[sx];
      if (!useKey || p < source->keyLow || p > source->keyHigh) d[x] = p;
      sx += static_cast<int>(whole);
      rest += part;
      if (rest >= dw) {
        rest -= dw;
        ++sx;
      }
    }
  }
  return DisplayResult::Ok;
}

DisplayResult ColorFill(Surface* destination, const Rect& rect, uint16_t pixel) {
  if (!destination) return DisplayResult::Failed;
  if (destination->lost) return DisplayResult::SurfaceLost;
  if (destination->Busy() || !Inside(*destination, rect)) return DisplayResult::Failed;
  destination->Touch();
  const int w = rect.right - rect.left;
  if (w == destination->width && rect.top == 0 && rect.bottom == destination->height &&
      destination->contentIn) {
    // The picture shared away is overwritten whole: no need to fetch it.
    destination->contentIn->lentTo = nullptr;
    destination->contentIn = nullptr;
  }
  Unshare(*destination);
  if (w == destination->width && rect.bottom > rect.top) {
    // Whole rows (the clear of every frame): one fill, padding included.
    FillRow(destination->Row(rect.top), destination->pitch * (rect.bottom - rect.top), pixel);
    return DisplayResult::Ok;
  }
  for (int y = rect.top; y < rect.bottom; ++y) FillRow(destination->Row(y) + rect.left, w, pixel);
  return DisplayResult::Ok;
}

DisplayResult LockSurface(Surface* surface, LockedSurface* out) {
  if (!surface || !out) return DisplayResult::Failed;
  if (surface->lost) return DisplayResult::SurfaceLost;
  if (surface->Busy()) return DisplayResult::Failed;
  Unshare(*surface);
  surface->Touch();
  surface->locked = true;
  out->pixels = surface->memory.get();
  out->pitch = surface->pitch * 2;
  out->width = surface->width;
  out->height = surface->height;
  return DisplayResult::Ok;
}

void UnlockSurface(Surface* surface) {
  if (surface) surface->locked = false;
}

}  // namespace plat

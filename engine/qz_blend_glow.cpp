// The two blends the game draws with on every frame: additive light for its
// shots, bullets and explosions, and half see-through pieces. They run for
// every sprite on the screen, so they take eight pixels at a time where the
// processor offers it; the pixels left over at a row's end, and processors
// without the vector unit, go one at a time with the same result.
#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using qzDraw::blend::AddThroughTable;
using qzDraw::blend::WithFrame;
using qzDraw::detail::SoftwareFrame;

// Runs row(back, source, count) over each row of the frame.
template <typename Row>
int MixRows(int x, int y, int object, int left, int top, int right, int bottom, Row row) {
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    for (int j = 0; j < f.height; ++j) row(f.BackRow(j), f.SourceRow(j), f.width);
  });
}

#if defined(__SSE2__)
// Mixes eight pixels at a time with mix(s, d) and keeps the back buffer where
// the source is 0; returns the first pixel it left undone.
template <typename Mix>
inline int MixEights(uint16_t* __restrict back, const uint16_t* __restrict source, int count, Mix mix) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + i));
    const __m128i transparent = _mm_cmpeq_epi16(s, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(back + i),
                     _mm_or_si128(_mm_and_si128(transparent, d), _mm_andnot_si128(transparent, mix(s, d))));
  }
  return i;
}

// One channel of the addition, min(s5 + d5, 31) at the channel's 5-bit
// place: both 5-bit values are moved to the top of the lane, with nothing
// below, so that the saturating add stops exactly at full intensity.
template <int Place>
inline __m128i AddChannel(__m128i s, __m128i d) {
  if constexpr (Place == 11) {
    // Already at the top: a mask does what the two shifts would.
    const __m128i top = _mm_set1_epi16(static_cast<short>(0xF800));
    return _mm_and_si128(_mm_adds_epu16(_mm_and_si128(s, top), _mm_and_si128(d, top)), top);
  } else {
    const __m128i a = _mm_slli_epi16(_mm_srli_epi16(s, Place), 11);
    const __m128i b = _mm_slli_epi16(_mm_srli_epi16(d, Place), 11);
    return _mm_slli_epi16(_mm_srli_epi16(_mm_adds_epu16(a, b), 11), Place);
  }
}

// The addition for one channel layout, given by its three 5-bit places.
template <int Red, int Green, int Blue>
int AddEights(uint16_t* __restrict back, const uint16_t* __restrict source, int count) {
  return MixEights(back, source, count, [](__m128i s, __m128i d) {
    return _mm_or_si128(_mm_or_si128(AddChannel<Red>(s, d), AddChannel<Green>(s, d)), AddChannel<Blue>(s, d));
  });
}

// The vector addition for the back buffer's layout (5:6:5 or 5:5:5), or
// none: any other layout goes one pixel at a time.
using AddEightsFn = int (*)(uint16_t*, const uint16_t*, int);
AddEightsFn AddEightsForLayout() {
  const PixelFormatInfo& f = PixelFormat;
  if (f.redShift5 == 11 && f.greenShift5 == 6 && f.blueShift5 == 0) return AddEights<11, 6, 0>;
  if (f.redShift5 == 10 && f.greenShift5 == 5 && f.blueShift5 == 0) return AddEights<10, 5, 0>;
  return nullptr;
}
#endif

void AddRow(uint16_t* __restrict back, const uint16_t* __restrict source, int count) {
  int i = 0;
#if defined(__SSE2__)
  if (const AddEightsFn eights = AddEightsForLayout()) i = eights(back, source, count);
#endif
  for (; i < count; ++i)
    if (source[i] != 0) back[i] = AddThroughTable(0, source[i], back[i]);
}

void HalfRow(uint16_t* __restrict back, const uint16_t* __restrict source, int count) {
  // The mask drops each channel's bit that the shift moved into the channel
  // below, so the sum never carries across channels.
  const uint16_t half = static_cast<uint16_t>(PixelFormat.halfMask);
  int i = 0;
#if defined(__SSE2__)
  const __m128i halfs = _mm_set1_epi16(static_cast<short>(half));
  i = MixEights(back, source, count, [&](__m128i s, __m128i d) {
    return _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(s, 1), halfs), _mm_and_si128(_mm_srli_epi16(d, 1), halfs));
  });
#endif
  for (; i < count; ++i)
    if (source[i] != 0) back[i] = static_cast<uint16_t>(((source[i] >> 1) & half) + ((back[i] >> 1) & half));
}

}  // namespace

namespace qzDraw {

int BlitAdd(int x, int y, int object, int left, int top, int right, int bottom) {
  return MixRows(x, y, object, left, top, right, bottom, AddRow);
}

int BlitHalf(int x, int y, int object, int left, int top, int right, int bottom) {
  return MixRows(x, y, object, left, top, right, bottom, HalfRow);
}

}  // namespace qzDraw

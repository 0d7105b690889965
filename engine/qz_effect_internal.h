// What the pixel effects share: NoiseTable reading positions, 5-bit channel
// arithmetic and the locked back buffer of the in-place effects.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/qz_blend_internal.h"
#include "engine/qz_draw.h"
#include "engine/qz_effect.h"
#include "engine/qz_random.h"

namespace qzDraw::effect {

constexpr int NoiseTableSize = static_cast<int>(sizeof(BlendTables.NoiseTable));

// The value at a read position; a position that was set outside the table
// reads from its start.
inline int NoiseAt(int& position) {
  if (position < 0 || position >= NoiseTableSize) position = 0;
  return BlendTables.NoiseTable[position];
}

// The flames and the noise move on by one and, at the table's end, jump to
// a random place among its first thousand values.
inline void AdvanceNoise(int& position) {
  if (++position >= NoiseTableSize) position = qzRandom::Next() % 1000;
}

// Shifts by more than a channel's width give 0; negative ones are taken as 0.
inline int ClampShift(int shift) { return std::clamp(shift, 0, 15); }

// The average of four pixels per 5-bit channel, then lowered by 1 in the
// channels flagged in `fade` (when above 0).
inline uint16_t AverageOfFour(uint16_t a, uint16_t b, uint16_t c, uint16_t d, const bool fade[3]) {
  int ch[3];
  for (int k = 0; k < 3; ++k) {
    ch[k] = (blend::Channels5(a)[k] + blend::Channels5(b)[k] + blend::Channels5(c)[k] + blend::Channels5(d)[k]) >> 2;
    if (fade[k] && ch[k] > 0) --ch[k];
  }
  return blend::Place5(ch[0], ch[1], ch[2]);
}

// BackBuffer locked whole for an effect that works on it in place.
class LockedBack {
 public:
  LockedBack() : ok_(plat::LockSurface(BackBuffer, &lock_) == plat::DisplayResult::Ok) {}
  ~LockedBack() {
    if (ok_) plat::UnlockSurface(BackBuffer);
  }
  LockedBack(const LockedBack&) = delete;
  LockedBack& operator=(const LockedBack&) = delete;
  bool ok() const { return ok_; }
  int width() const { return lock_.width; }
  int height() const { return lock_.height; }
  uint16_t* Row(int y) const { return lock_.pixels + static_cast<size_t>(y) * (lock_.pitch / 2); }
  uint16_t& At(int x, int y) const { return Row(y)[x]; }

 private:
  plat::LockedSurface lock_;
  bool ok_;
};

}  // namespace qzDraw::effect

// Where a colour channel sits in a 16-bit pixel, read from its mask.
#pragma once
#include <bit>
#include <cstdint>

namespace plat {

struct ChannelPlace {
  int shift;
  int bits;
};

inline ChannelPlace Place(uint32_t mask) {
  if (mask == 0) return {0, 0};
  return {std::countr_zero(mask), std::popcount(mask)};
}

}  // namespace plat

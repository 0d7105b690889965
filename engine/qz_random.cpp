#include "engine/qz_random.h"

#include <cstdint>

namespace qzRandom {
namespace {
uint32_t gState = 1;  // the value an unseeded C runtime starts from
}

void Seed(unsigned seed) { gState = seed; }

int Next() {
  gState = gState * 214013u + 2531011u;
  return static_cast<int>((gState >> 16) & 0x7FFF);
}

}  // namespace qzRandom

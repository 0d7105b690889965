// Fuzz target: the bitmap reader must take any bytes without a crash, a
// read outside the data or an allocation beyond its limits.
#include <cstddef>
#include <cstdint>

#include "platform/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Bitmap bitmap;
  if (plat::DecodeBmp(data, size, bitmap)) {
    // A picture that decodes is whole: one value for every pixel.
    if (bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
      __builtin_trap();
  }
  return 0;
}

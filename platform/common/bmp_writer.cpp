// Writer of plain 24-bit Windows bitmap files (bottom-up rows, padded to four
// bytes, no compression), the kind every reader takes.
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/bmp.h"

namespace plat {
namespace {
// Little-endian: the low byte is written first.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
}  // namespace

// Fails on an empty bitmap or on a pixel count that differs from width times height. The whole
// file is built in memory and then written with a single fwrite.
bool WriteBmp24(const std::string& path, const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height)
    return false;
  // Each row's bytes are rounded up to a multiple of four, e.g. width 5 gives 15 bytes, padded to
  // 16.
  const uint32_t stride = (static_cast<uint32_t>(bitmap.width) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(bitmap.height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  // The 54 bytes are the 14-byte file header plus the 40-byte info header, so the pixels start
  // right after them.
  Put32(out, 54 + imageSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(bitmap.width));
  Put32(out, static_cast<uint32_t>(bitmap.height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageSize);
  Put32(out, 2834);  // 72 dots per inch
  Put32(out, 2834);
  Put32(out, 0);
  Put32(out, 0);
  // File rows run from the bottom of the picture up, and each 0xRRGGBB pixel is stored as blue,
  // green, red.
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint32_t c = bitmap.At(x, y);
      out.push_back(c & 0xFF);
      out.push_back((c >> 8) & 0xFF);
      out.push_back((c >> 16) & 0xFF);
    }
    for (uint32_t pad = static_cast<uint32_t>(bitmap.width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

}  // namespace plat

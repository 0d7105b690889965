// Windows bitmap files: a reader for every kind the desktop loads (1, 4 and
// 8-bit palettes, RLE4 and RLE8, 16-bit with and without bit fields, 24 and
// 32-bit, bottom-up and top-down, core and info headers) and a writer of
// plain 24-bit files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// A decoded picture, rows top to bottom, one 0x00RRGGBB value per pixel.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Hostile headers must not make the reader allocate without bound: larger
// pictures are refused.
constexpr int MaxBitmapSide = 16384;
constexpr int64_t MaxBitmapPixels = int64_t{4096} * 4096;

// Decodes a whole file held in memory; false (and `out` untouched) when the
// data is not a bitmap this reader can take.
bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out);
// Reads and decodes a file; the path is looked up ignoring case where needed.
bool LoadBmpFile(const std::string& path, Bitmap& out);
// Writes a bottom-up 24-bit file without compression.
bool WriteBmp24(const std::string& path, const Bitmap& bitmap);

}  // namespace plat

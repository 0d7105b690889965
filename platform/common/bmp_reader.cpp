// Reader of Windows bitmap files. Every size and offset in a header is
// checked against the file before anything is read or allocated, because
// picture folders are outside input.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/bmp.h"
#include "platform/files.h"

namespace plat {
namespace {

enum Compression : uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kAlphaBitFields = 6,
};

constexpr size_t kFileHeaderSize = 14;
// No real picture file comes near this; larger files are refused unread.
constexpr long kMaxFileSize = 128L * 1024 * 1024;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;

  explicit Channel(uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    max = mask >> shift;
  }
  // The channel scaled to 8 bits, rounding, so that 5 and 6-bit values come
  // back exactly when cut to their width again.
  uint32_t To8(uint32_t pixel) const {
    if (max == 0) return 0;
    uint64_t v = (pixel & mask) >> shift;
    return static_cast<uint32_t>((v * 255 + max / 2) / max);
  }
};

struct Header {
  int64_t width = 0;
  int64_t height = 0;  // negative: rows are stored top-down
  int bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;
  bool core = false;  // 12-byte header with 3-byte palette entries
  size_t headerSize = 0;
  uint32_t masks[3] = {0, 0, 0};
  bool hasMasks = false;
  size_t masksAfterHeader = 0;  // bytes of masks stored between header and palette
};

bool ParseHeader(const uint8_t* data, size_t size, Header& h) {
  if (size < kFileHeaderSize + 4) return false;
  const uint8_t* info = data + kFileHeaderSize;
  h.headerSize = Read32(info);
  if (h.headerSize > size - kFileHeaderSize) return false;
  if (h.headerSize == 12) {
    h.core = true;
    h.width = Read16(info + 4);
    h.height = Read16(info + 6);
    h.bitCount = Read16(info + 10);
    return true;
  }
  // Info header and its later versions (and the 16 to 64-byte variants of
  // another system, whose leading fields are the same).
  if (h.headerSize < 16) return false;
  h.width = static_cast<int32_t>(Read32(info + 4));
  h.height = static_cast<int32_t>(Read32(info + 8));
  h.bitCount = Read16(info + 14);
  if (h.headerSize >= 20) h.compression = Read32(info + 16);
  if (h.headerSize >= 36) h.colorsUsed = Read32(info + 32);
  if (h.headerSize == 16 || h.headerSize == 64) {
    // That system's codes 3 and 4 mean other compressions.
    if (h.compression != kRgb && h.compression != kRle8 && h.compression != kRle4) return false;
  }
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    h.hasMasks = true;
    const uint8_t* m = info + 40;
    if (h.headerSize >= 52) {
      // The masks are part of the header.
    } else if (h.headerSize == 40) {
      h.masksAfterHeader = h.compression == kAlphaBitFields ? 16 : 12;
      if (kFileHeaderSize + 40 + h.masksAfterHeader > size) return false;
    } else {
      return false;
    }
    for (int i = 0; i < 3; ++i) h.masks[i] = Read32(m + 4 * i);
  }
  return true;
}

bool CheckGeometry(const Header& h) {
  int64_t rows = h.height < 0 ? -h.height : h.height;
  if (h.width <= 0 || rows <= 0) return false;
  if (h.width > MaxBitmapSide || rows > MaxBitmapSide) return false;
  if (h.width * rows > MaxBitmapPixels) return false;
  switch (h.bitCount) {
    case 1: case 4: case 8: case 24:
      if (h.compression == kRgb) return true;
      if (h.compression == kRle8) return h.bitCount == 8 && h.height > 0;
      if (h.compression == kRle4) return h.bitCount == 4 && h.height > 0;
      return false;
    case 16: case 32:
      return h.compression == kRgb || h.compression == kBitFields ||
             h.compression == kAlphaBitFields;
    default:
      return false;
  }
}

// Index pixels of an RLE stream, bottom row first in the file; every pixel
// the stream skips keeps index 0.
bool DecodeRle(const uint8_t* p, const uint8_t* end, int width, int rows, bool four,
               std::vector<uint8_t>& indices) {
  indices.assign(static_cast<size_t>(width) * rows, 0);
  int x = 0, y = 0;  // y counts from the bottom row
  auto put = [&](uint8_t index) {
    if (x < width && y < rows) {
      indices[static_cast<size_t>(rows - 1 - y) * width + x] = index;
      ++x;
    }
  };
  while (true) {
    if (end - p < 2) return false;
    uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of picture
        return true;
      case 2:  // move right and up
        if (end - p < 2) return false;
        x = std::min(x + p[0], width);
        y += p[1];
        p += 2;
        break;
      default: {  // a run of literal pixels, padded to a 16-bit boundary
        int n = value;
        size_t bytes = four ? (static_cast<size_t>(n) + 1) / 2 : static_cast<size_t>(n);
        size_t padded = (bytes + 1) & ~static_cast<size_t>(1);
        if (static_cast<size_t>(end - p) < padded) return false;
        for (int i = 0; i < n; ++i) put(four ? ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4)) : p[i]);
        p += padded;
        break;
      }
    }
    if (y >= rows) return true;  // past the top: nothing more can show
  }
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out) {
  if (data == nullptr || size < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  Header h;
  if (!ParseHeader(data, size, h) || !CheckGeometry(h)) return false;
  const int width = static_cast<int>(h.width);
  const int rows = static_cast<int>(h.height < 0 ? -h.height : h.height);
  const bool topDown = h.height < 0;
  const uint32_t pixelOffset = Read32(data + 10);
  if (pixelOffset >= size) return false;

  // Palette of the indexed kinds.
  std::vector<uint32_t> palette;
  if (h.bitCount <= 8) {
    const uint32_t capacity = 1u << h.bitCount;
    uint32_t entries = h.colorsUsed == 0 || h.core ? capacity : h.colorsUsed;
    if (entries > capacity) return false;
    const size_t entrySize = h.core ? 3 : 4;
    const size_t start = kFileHeaderSize + h.headerSize + h.masksAfterHeader;
    if (start + entries * entrySize > size) return false;
    palette.resize(capacity, 0);  // indices past the used entries show black
    for (uint32_t i = 0; i < entries; ++i) {
      const uint8_t* e = data + start + i * entrySize;
      palette[i] = (uint32_t{e[2]} << 16) | (uint32_t{e[1]} << 8) | e[0];
    }
  }

  const uint8_t* pixels = data + pixelOffset;
  const uint8_t* end = data + size;
  std::vector<uint32_t> result(static_cast<size_t>(width) * rows);

  if (h.compression == kRle8 || h.compression == kRle4) {
    std::vector<uint8_t> indices;
    if (!DecodeRle(pixels, end, width, rows, h.compression == kRle4, indices)) return false;
    for (size_t i = 0; i < result.size(); ++i) result[i] = palette[indices[i]];
  } else {
    const uint64_t stride = ((static_cast<uint64_t>(width) * h.bitCount + 31) / 32) * 4;
    const uint64_t lastRow = (static_cast<uint64_t>(width) * h.bitCount + 7) / 8;
    if (stride * (rows - 1) + lastRow > static_cast<uint64_t>(end - pixels)) return false;

    Channel r, g, b;
    if (h.bitCount == 16 || h.bitCount == 32) {
      if (h.hasMasks) {
        r = Channel(h.masks[0]);
        g = Channel(h.masks[1]);
        b = Channel(h.masks[2]);
      } else if (h.bitCount == 16) {
        r = Channel(0x7C00);
        g = Channel(0x03E0);
        b = Channel(0x001F);
      } else {
        r = Channel(0xFF0000);
        g = Channel(0x00FF00);
        b = Channel(0x0000FF);
      }
    }
    for (int row = 0; row < rows; ++row) {
      const uint8_t* src = pixels + stride * row;
      uint32_t* dst = &result[static_cast<size_t>(topDown ? row : rows - 1 - row) * width];
      for (int x = 0; x < width; ++x) {
        switch (h.bitCount) {
          case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
          case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F]; break;
          case 8: dst[x] = palette[src[x]]; break;
          case 24:
            dst[x] = (uint32_t{src[3 * x + 2]} << 16) | (uint32_t{src[3 * x + 1]} << 8) | src[3 * x];
            break;
          case 16: {
            uint32_t p = Read16(src + 2 * x);
            dst[x] = (r.To8(p) << 16) | (g.To8(p) << 8) | b.To8(p);
            break;
          }
          case 32: {
            uint32_t p = Read32(src + 4 * x);
            dst[x] = (r.To8(p) << 16) | (g.To8(p) << 8) | b.To8(p);
            break;
          }
        }
      }
    }
  }
  out.width = width;
  out.height = rows;
  out.pixels = std::move(result);
  return true;
}

bool LoadBmpFile(const std::string& path, Bitmap& out) {
  std::FILE* f = OpenFile(path, "rb");
  if (!f) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(f, &std::fclose);
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  long size = std::ftell(f);
  if (size <= 0 || size > kMaxFileSize || std::fseek(f, 0, SEEK_SET) != 0) return false;
  std::vector<uint8_t> data(static_cast<size_t>(size));
  if (std::fread(data.data(), 1, data.size(), f) != data.size()) return false;
  return DecodeBmp(data.data(), data.size(), out);
}

}  // namespace plat

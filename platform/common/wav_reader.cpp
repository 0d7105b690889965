// RIFF WAVE reading: the "RIFF" form of type "WAVE", its "fmt " chunk and its
// "data" chunk. Chunks are searched the way the multimedia file services do
// it: headers are walked one after another inside the parent (each chunk's
// data padded to an even size) until the wanted id turns up.
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/sound.h"

namespace plat {
namespace {

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
  std::size_t dataOffset;  // first byte of the chunk's data
  uint32_t size;           // as the header says; may run past the file
};

// Finds the chunk `id` between `from` and `end` (all offsets into the image).
bool FindChunk(const uint8_t* bytes, std::size_t from, std::size_t end, const char* id, Chunk& out) {
  std::size_t pos = from;
  while (end >= 8 && pos <= end - 8) {
    const uint32_t size = U32(bytes + pos + 4);
    if (std::memcmp(bytes + pos, id, 4) == 0) {
      out = {pos + 8, size};
      return true;
    }
    const uint64_t next = static_cast<uint64_t>(pos) + 8 + size + (size & 1);
    if (next > end) return false;
    pos = static_cast<std::size_t>(next);
  }
  return false;
}

}  // namespace

bool ParseWaveFile(const uint8_t* bytes, std::size_t size, WaveFileContent& out) {
  out = {};
  if (bytes == nullptr || size < 12) return false;
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  // A RIFF size beyond the file (a cut-off copy) is bounded by the file.
  const uint64_t riffEnd = 8 + static_cast<uint64_t>(U32(bytes + 4));
  const std::size_t end = riffEnd < size ? static_cast<std::size_t>(riffEnd) : size;

  Chunk fmt;
  if (!FindChunk(bytes, 12, end, "fmt ", fmt) || fmt.size < 16) return false;
  if (fmt.dataOffset + 16 > end) return false;
  const uint8_t* f = bytes + fmt.dataOffset;
  const uint16_t tag = static_cast<uint16_t>(f[0] | (f[1] << 8));
  // PCM blocks carry no extra bytes. Other formats say how many follow; a
  // 16-byte chunk has no room for the count, so it has none.
  uint32_t extra = 0;
  if (tag != WaveFormatPcm && fmt.size >= WaveFormatBlockBytes) {
    if (fmt.dataOffset + WaveFormatBlockBytes > end) return false;
    extra = static_cast<uint32_t>(f[16] | (f[17] << 8));
    if (WaveFormatBlockBytes + extra > fmt.size ||
        fmt.dataOffset + WaveFormatBlockBytes + extra > end)
      return false;
  }
  std::vector<uint8_t> format(WaveFormatBlockBytes + extra, 0);
  std::memcpy(format.data(), f, 16);
  format[16] = static_cast<uint8_t>(extra);
  format[17] = static_cast<uint8_t>(extra >> 8);
  if (extra) std::memcpy(format.data() + WaveFormatBlockBytes, f + WaveFormatBlockBytes, extra);

  // The data chunk is searched again from just behind the form type.
  Chunk data;
  if (!FindChunk(bytes, 12, end, "data", data)) return false;
  if (static_cast<uint64_t>(data.dataOffset) + data.size > end) return false;
  out.format = std::move(format);
  out.data.assign(bytes + data.dataOffset, bytes + data.dataOffset + data.size);
  return true;
}

bool ReadWaveFile(const std::string& path, WaveFileContent& out) {
  out = {};
  std::vector<uint8_t> image;
  if (!ReadFileCapped(path, MaxWaveFileBytes, image)) return false;
  return ParseWaveFile(image.data(), image.size(), out);
}

}  // namespace plat

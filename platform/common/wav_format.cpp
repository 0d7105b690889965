/*
 * Converts the fixed wave-format block to and from the WaveFormat record. Every field is
 * little-endian at a fixed offset (0, 2, 4, 8, 12, 14), with the extra-size count at 16 when the
 * block is long enough. The decoder and the encoder mirror each other.
 */
#include <cstring>

#include "platform/sound.h"

namespace plat {
namespace {

// Bytes 0x44 0xAC read as 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// A 16-byte block, the kind PCM files carry, is accepted and gets extraSize 0. A null or shorter
// block fails and leaves `out` untouched.
bool DecodeWaveFormat(const uint8_t* block, std::size_t size, WaveFormat& out) {
  if (block == nullptr || size < 16) return false;
  out.formatTag = U16(block);
  out.channels = U16(block + 2);
  out.samplesPerSec = U32(block + 4);
  out.avgBytesPerSec = U32(block + 8);
  out.blockAlign = U16(block + 12);
  out.bitsPerSample = U16(block + 14);
  out.extraSize = size >= WaveFormatBlockBytes ? U16(block + 16) : 0;
  return true;
}

// The extra-size count is written even for PCM. The extra bytes it counts are not written here.
std::vector<uint8_t> EncodeWaveFormat(const WaveFormat& f) {
  std::vector<uint8_t> b(WaveFormatBlockBytes);
  Put16(&b[0], f.formatTag);
  Put16(&b[2], f.channels);
  Put32(&b[4], f.samplesPerSec);
  Put32(&b[8], f.avgBytesPerSec);
  Put16(&b[12], f.blockAlign);
  Put16(&b[14], f.bitsPerSample);
  Put16(&b[16], f.extraSize);
  return b;
}

}  // namespace plat

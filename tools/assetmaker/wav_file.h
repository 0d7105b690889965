#pragma once
// RIFF/WAVE files of plain 16-bit PCM.

#include <cstdint>
#include <vector>

namespace assetmaker {

// A "fmt " chunk (PCM, mono, 16 bits) and a "data" chunk holding samples.
std::vector<std::uint8_t> EncodeWavMono16(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

}  // namespace assetmaker

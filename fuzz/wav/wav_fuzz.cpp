// libFuzzer target: the RIFF WAVE reader on arbitrary bytes. Whatever it
// accepts must describe a format block and samples inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::WaveFileContent content;
  if (plat::ParseWaveFile(data, size, content)) {
    if (content.format.size() < plat::WaveFormatBlockBytes || content.data.size() > size) std::abort();
    plat::WaveFormat f;
    if (!plat::DecodeWaveFormat(content.format.data(), content.format.size(), f)) std::abort();
    if (content.format.size() != plat::WaveFormatBlockBytes + f.extraSize) std::abort();
  } else if (!content.format.empty() || !content.data.empty()) {
    std::abort();
  }
  return 0;
}

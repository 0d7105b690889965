/*
 * Encodes mono 16-bit samples as an in-memory WAV: a RIFF header, a 16-byte PCM fmt chunk and a
 * data chunk holding the samples little-endian.
 */
#include "wav_file.h"

#include <utility>

#include "byte_writer.h"

namespace assetmaker {

std::vector<std::uint8_t> EncodeWavMono16(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
  constexpr unsigned kChannels = 1, kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  ByteWriter out;
  out.Text("RIFF");
  // The RIFF size covers everything after this field: "WAVE", the fmt chunk's header and body, and
  // the data chunk's header and samples.
  out.Le32(4 + (8 + 16) + (8 + dataBytes));
  out.Text("WAVE");
  out.Text("fmt ");
  out.Le32(16);
  out.Le16(1);  // PCM
  out.Le16(kChannels);
  out.Le32(sampleRate);
  out.Le32(sampleRate * kChannels * kBytesPerSample);
  out.Le16(kChannels * kBytesPerSample);
  out.Le16(16);
  out.Text("data");
  out.Le32(dataBytes);
  for (const std::int16_t s : samples) out.Le16(static_cast<std::uint16_t>(s));
  return std::move(out.bytes());
}

}  // namespace assetmaker

// The two sound effects: RIFF/WAVE, PCM 16-bit mono 22050 Hz, short and
// audible, starting and ending at rest so that restarts do not click.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_files.h"

using namespace assettest;

namespace {

// Parse result: an empty problem means no fault was found, and the format fields stay 0 until a
// "fmt " chunk of at least 16 bytes is read.
struct Wav {
  std::string problem;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
  bool hasData = false;
};

// Walks the RIFF chunks from offset 12. Each chunk has a 4-byte id and a 4-byte size before its
// body. The standard "fmt " fields are read at body offsets 0, 2, 4 and 14: format tag, channels,
// rate and bits per sample.
Wav ParseWav(const std::vector<std::uint8_t>& b) {
  Wav wav;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    wav.problem = "no RIFF/WAVE header";
    return wav;
  }
  // The RIFF size counts every byte after its first 8. A mismatch is recorded but parsing goes on,
  // so a later chunk fault replaces this message.
  if (Le(b, 4, 4) + 8 != b.size()) wav.problem = "RIFF size differs from the file";
  std::size_t at = 12;
  // Bytes left over that are too few for an 8-byte chunk header are ignored.
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = Le(b, at + 4, 4);
    // An overrunning chunk ends the walk; samples read from earlier chunks are kept.
    if (at + 8 + size > b.size()) {
      wav.problem = "chunk " + id + " runs past the file";
      break;
    }
    if (id == "fmt " && size >= 16) {
      wav.format = Le(b, at + 8, 2);
      wav.channels = Le(b, at + 10, 2);
      wav.rate = Le(b, at + 12, 4);
      wav.bits = Le(b, at + 22, 2);
    } else if (id == "data") {
      wav.hasData = true;
      // An odd last byte is dropped: a 5-byte data body yields two samples.
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(Le(b, at + 8 + i, 2)));
    }
    // RIFF pads odd-sized chunks with one byte: after a 5-byte chunk, at moves on by 14.
    at += 8 + size + (size & 1);
  }
  return wav;
}

}  // namespace

TEST(SoundFiles, EffectsArePcmMonoOfTheirLength) {
  struct Case {
    const char* file;
    double shortest, longest;  // seconds
    int loudest;               // the game mixes both over the music: room left
  };
  // At 22050 Hz, SHOT.WAV must hold 1103 to 3307 samples and BOM.WAV 6615 to 11025.
  for (const Case& c : {Case{"SHOT.WAV", 0.05, 0.15, 11000}, Case{"BOM.WAV", 0.3, 0.5, 15000}}) {
    SCOPED_TRACE(c.file);
    const Wav wav = ParseWav(ReadBytes(BinDir() / "SOUND" / c.file));
    // Stops this case early, so later checks never read fields a faulty parse left at 0.
    ASSERT_EQ(wav.problem, "");
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 22050);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_TRUE(wav.hasData);
    const double seconds = static_cast<double>(wav.samples.size()) / 22050;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);
    int peak = 0;
    // Widening to int before abs keeps -32768 from overflowing; it counts as 32768.
    for (const std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_LE(peak, c.loudest) << "no headroom left";
    // 500 is about 1.5% of full scale.
    EXPECT_LT(std::abs(wav.samples.front()), 500);
    EXPECT_LT(std::abs(wav.samples.back()), 500);
  }
}

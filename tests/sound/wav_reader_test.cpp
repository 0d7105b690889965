// The RIFF WAVE reader on files made by sox, and on chunk layouts it must
// walk: extra chunks before the format, odd-sized chunks with their pad byte.
#include "sound_fixture.h"

namespace soundtest {
namespace {

TEST(WaveReader, ReadsTheFormatsSoxWrites) {
  struct Case {
    const char* file;
    uint16_t tag, channels;
    uint32_t rate;
    uint16_t bits;
    uint32_t dataBytes;
  } cases[] = {
      {"square_s16_mono_44100.wav", 1, 1, 44100, 16, 8820},
      {"square_s16_stereo_22050.wav", 1, 2, 22050, 16, 8820},
      {"square_u8_mono_11025.wav", 1, 1, 11025, 8, 1103},
      {"square_u8_stereo_8000.wav", 1, 2, 8000, 8, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    plat::WaveFileContent wav;
    ASSERT_TRUE(plat::ReadWaveFile(Fixture(c.file), wav));
    plat::WaveFormat f;
    ASSERT_TRUE(plat::DecodeWaveFormat(wav.format.data(), wav.format.size(), f));
    EXPECT_EQ(wav.format.size(), 18u) << "PCM blocks carry no extra bytes";
    EXPECT_EQ(f.formatTag, c.tag);
    EXPECT_EQ(f.channels, c.channels);
    EXPECT_EQ(f.samplesPerSec, c.rate);
    EXPECT_EQ(f.bitsPerSample, c.bits);
    EXPECT_EQ(f.blockAlign, c.channels * c.bits / 8);
    EXPECT_EQ(f.avgBytesPerSec, c.rate * f.blockAlign);
    EXPECT_EQ(wav.data, RawData(ReadBytes(Fixture(c.file))));
    EXPECT_EQ(wav.data.size(), c.dataBytes);
  }
  // A float file keeps its own tag and the extra bytes its format declares.
  plat::WaveFileContent wav;
  ASSERT_TRUE(plat::ReadWaveFile(Fixture("float_mono_22050.wav"), wav));
  plat::WaveFormat f;
  ASSERT_TRUE(plat::DecodeWaveFormat(wav.format.data(), wav.format.size(), f));
  EXPECT_NE(f.formatTag, plat::WaveFormatPcm);
  EXPECT_EQ(wav.format.size(), 18u + f.extraSize);
}

TEST(WaveReader, WalksPastOtherChunksAndPadBytes) {
  // "fmt " after an odd-sized chunk (padded to even), "data" after a list.
  std::vector<uint8_t> w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  auto chunk = [&](const char* id, std::vector<uint8_t> body) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(id[i]));
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(n >> (8 * i)));
    for (uint8_t b : body) w.push_back(b);
    if (n & 1) w.push_back(0);
  };
  chunk("junk", {1, 2, 3});
  std::vector<uint8_t> canonical = WavImage(1, 1, 8000, 8, {});
  chunk("fmt ", std::vector<uint8_t>(canonical.begin() + 20, canonical.begin() + 36));
  chunk("LIST", {'I', 'N', 'F', 'O', 'x'});
  chunk("data", {0x80, 0x90, 0xA0});
  const uint32_t riff = static_cast<uint32_t>(w.size() - 8);
  for (int i = 0; i < 4; ++i) w[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  plat::WaveFileContent wav;
  ASSERT_TRUE(plat::ParseWaveFile(w.data(), w.size(), wav));
  EXPECT_EQ(wav.data, (std::vector<uint8_t>{0x80, 0x90, 0xA0}));
  // The same file cut inside its last chunk is refused.
  EXPECT_FALSE(plat::ParseWaveFile(w.data(), w.size() - 2, wav));
  EXPECT_TRUE(wav.format.empty());
  EXPECT_TRUE(wav.data.empty());
}

}  // namespace
}  // namespace soundtest

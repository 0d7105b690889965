// Sounds that add up past full scale stay at full scale on their own side:
// the output saturates and never wraps round to the other sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/common/mixer_core.h"

namespace {

using plat::mixer::Mixer;

// This is a mono 44100 Hz PCM format, where blockAlign is bits/8: one byte a frame at 8 bits, two
// at 16. So avgBytesPerSec is 44100 or 88200.
plat::WaveFormat Format(int bits) {
  plat::WaveFormat f;
  f.formatTag = 1;
  f.channels = 1;
  f.samplesPerSec = 44100;
  f.bitsPerSample = static_cast<uint16_t>(bits);
  f.blockAlign = static_cast<uint16_t>(bits / 8);
  f.avgBytesPerSec = 44100u * f.blockAlign;
  return f;
}

// A voice that holds one value for 100 frames.
void AddSteadyVoice(Mixer& mixer, int bits, int value) {
  const plat::WaveFormat f = Format(bits);
  // The buffer holds exactly 100 frames, and a handle of 0 is taken as a failed create.
  const int handle = mixer.Create(f, 100u * f.blockAlign);
  ASSERT_NE(handle, 0);
  std::vector<uint8_t> pcm;
  for (int i = 0; i < 100; ++i) {
    if (bits == 8) {
      // An 8-bit value is stored unsigned, so 128 is the centre and 0 and 255 are the extremes.
      pcm.push_back(static_cast<uint8_t>(value));
    } else {
      const int16_t s = static_cast<int16_t>(value);
      uint8_t b[2];
      // The 16-bit sample is copied byte for byte in host order into the PCM bytes.
      std::memcpy(b, &s, 2);
      pcm.insert(pcm.end(), b, b + 2);
    }
  }
  ASSERT_TRUE(mixer.Write(handle, 0, pcm.data(), static_cast<uint32_t>(pcm.size())));
  ASSERT_TRUE(mixer.Play(handle, false));
}

// The expected values come from summing and clamping once. For example, 3×20000−32768 = 27232
// stays unclipped, which shows the clamp is applied to the sum, not voice by voice. Four 8-bit
// 255s give 4×(255−128)×256 = 130048, which clamps to 32767.
TEST(MixSaturation, SumsBeyondFullScaleStopAtFullScale) {
  struct Voices {
    int count, bits, value;  // value: a signed 16-bit sample, or an unsigned 8-bit one
  };
  struct Case {
    const char* what;
    std::vector<Voices> voices;
    int16_t expected;
  };
  const Case cases[] = {
      {"two loud positives", {{2, 16, 30000}}, 32767},
      {"eight full negatives", {{8, 16, -32768}}, -32768},
      {"just below the top", {{1, 16, 32000}, {1, 16, 700}}, 32700},
      {"cancelling, not clipped", {{3, 16, 20000}, {1, 16, -32768}}, 27232},
      {"eight-bit tops", {{4, 8, 255}}, 32767},
      {"eight-bit bottoms with sixteen-bit", {{3, 8, 0}, {2, 16, -30000}}, -32768},
      {"two hundred voices", {{200, 16, 32767}}, 32767},
  };
  for (const Case& c : cases) {
    Mixer mixer(44100);
    for (const Voices& v : c.voices)
      for (int i = 0; i < v.count; ++i) AddSteadyVoice(mixer, v.bits, v.value);
    // The mix uses 50 stereo frames, half of the 100 each voice holds, so every frame carries all
    // voices.
    std::vector<float> mixed(2 * 50, 0.0f);
    mixer.MixInto(mixed.data(), 50);
    std::vector<int16_t> out(mixed.size());
    // The count passed here is in samples, 100, not frames.
    plat::mixer::ToSigned16(mixed.data(), out.data(), static_cast<uint32_t>(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], c.expected) << c.what << ", sample " << i;
  }
}

TEST(MixSaturation, ConversionClampsEveryLevel) {
  struct Case {
    float in;
    int16_t out;
  };
  const Case cases[] = {
      {0.0f, 0},         {0.5f, 16384},       {-0.5f, -16384},   {0.99997f, 32767},
      {1.0f, 32767},     {-1.0f, -32768},     {1.5f, 32767},     {-1.00001f, -32768},
      {1e9f, 32767},     {-1e9f, -32768},
  };
  for (const Case& c : cases) {
    // The output is preset to 1, so a case that left it unwritten would fail.
    int16_t out = 1;
    plat::mixer::ToSigned16(&c.in, &out, 1);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

}  // namespace

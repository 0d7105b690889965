// Sounds from real WAV files (made by sox) mixed into the output at the
// level, pan and rate their mix asks for, sample by sample.
#include "sound_fixture.h"

namespace soundtest {
namespace {

float Db(int hundredths) { return hundredths <= -10000 ? 0.0f : std::pow(10.0f, hundredths / 2000.0f); }

class MixLevel : public SoundTest {};

TEST_F(MixLevel, MonoSixteenBitAtVolumeAndPan) {
  CopyFixture("square_s16_mono_44100.wav", "SOUND/SQ.WAV");
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_mono_44100.wav")));
  ASSERT_EQ(raw.size(), 4410u * 2);
  struct Case {
    int volume, pan;  // in the operations' units (hundreds of the field's unit)
  } cases[] = {{0, 0}, {-6, 0}, {0, 20}, {-3, -45}, {0, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    Restart();
    const int id = qzSound::LoadObject("SOUND/SQ.WAV", 1);
    ASSERT_EQ(id, 0);
    qzSound::SetVolume(id, c.volume, -1);
    qzSound::SetPan(id, c.pan, -1);
    qzSound::Play(id, -1);
    const std::vector<int16_t> out = hl::RenderAudioMs(100);
    ASSERT_EQ(out.size(), 4410u * 2);
    const float gain = Db(c.volume * 100);
    const float left = gain * Db(c.pan > 0 ? -c.pan * 100 : 0);
    const float right = gain * Db(c.pan < 0 ? c.pan * 100 : 0);
    for (std::size_t i = 0; i < 4410; ++i) {
      const float s = SampleS16(raw, i);
      ASSERT_NEAR(out[2 * i], s * left, 1.0) << "frame " << i;
      ASSERT_NEAR(out[2 * i + 1], s * right, 1.0) << "frame " << i;
    }
  }
}

TEST_F(MixLevel, StereoAtHalfTheOutputRateIsInterpolated) {
  CopyFixture("square_s16_stereo_22050.wav", "SOUND/ST.WAV");
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_stereo_22050.wav")));
  const int id = qzSound::LoadObject("SOUND/ST.WAV", 1);
  ASSERT_GE(id, 0);
  EXPECT_EQ(SoundObjectTable[id].baseFrequency, 22050u);
  qzSound::Play(id, -1);
  const std::vector<int16_t> out = hl::RenderAudioMs(100);
  // Each file frame lands on every second output frame; the frames between
  // lie halfway to the next one.
  for (std::size_t k = 0; k + 1 < 2205; ++k) {
    for (int ch = 0; ch < 2; ++ch) {
      const float a = SampleS16(raw, 2 * k + ch), b = SampleS16(raw, 2 * (k + 1) + ch);
      ASSERT_NEAR(out[4 * k + ch], a, 1.0) << "frame " << k << " channel " << ch;
      ASSERT_NEAR(out[4 * k + 2 + ch], (a + b) / 2, 1.0) << "frame " << k << " channel " << ch;
    }
  }
  // The two channels carry different tones: they stay apart.
  EXPECT_NE(out[200], out[201]);
  // After its 0.1 s the sound has ended by itself.
  EXPECT_EQ(hl::PlayingVoices(), 0);
  for (int16_t s : hl::RenderAudioMs(10)) ASSERT_EQ(s, 0);
}

TEST_F(MixLevel, EightBitSamplesAreCentredAndSpreadOverTheOutputRate) {
  CopyFixture("square_u8_mono_11025.wav", "SOUND/U8.WAV");
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_u8_mono_11025.wav")));
  const int id = qzSound::LoadObject("SOUND/U8.WAV", 1);
  ASSERT_GE(id, 0);
  ASSERT_EQ(Voice(id, 0).frequency, 11025u);
  qzSound::Play(id, 0);
  const std::vector<int16_t> out = hl::RenderAudioMs(50);
  // At a quarter of the output rate every 4th output frame is a file sample.
  for (std::size_t k = 0; k < 500; ++k) {
    const float expected = (static_cast<int>(raw[k]) - 128) * 256.0f;
    ASSERT_NEAR(out[8 * k], expected, 1.0) << "sample " << k;
    ASSERT_EQ(out[8 * k], out[8 * k + 1]) << "a mono sound at pan 0 is the same on both sides";
  }
}

TEST_F(MixLevel, DoubledFrequencySkipsEveryOtherSample) {
  CopyFixture("square_s16_mono_44100.wav", "SOUND/SQ.WAV");
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_mono_44100.wav")));
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 1);
  qzSound::SetFrequency(id, 441, -1);
  ASSERT_EQ(Voice(id, 0).frequency, 88200u);
  qzSound::Play(id, -1);
  const std::vector<int16_t> out = hl::RenderAudioMs(50);
  for (std::size_t i = 0; i < 2205; ++i) ASSERT_NEAR(out[2 * i], SampleS16(raw, 2 * i), 1.0) << i;
  for (int16_t s : std::vector<int16_t>(out.begin() + 2205 * 2, out.end())) ASSERT_EQ(s, 0);
}

TEST_F(MixLevel, SilentVolumeAndOverlappingSoundsAdd) {
  CopyFixture("square_s16_mono_44100.wav", "SOUND/SQ.WAV");
  const std::vector<uint8_t> raw = RawData(ReadBytes(Fixture("square_s16_mono_44100.wav")));
  const int id = qzSound::LoadObject("SOUND/SQ.WAV", 2);
  qzSound::SetVolume(id, -100, 1);
  EXPECT_EQ(Voice(id, 1).volume, -10000);
  qzSound::Play(id, 1);
  for (int16_t s : hl::RenderAudioMs(20)) ASSERT_EQ(s, 0) << "-10000 is silence, not just quiet";
  // Two mixes of the same sound, 10 ms apart, add up.
  qzSound::ResetVolume(id, 1);
  qzSound::Play(id, 0);
  hl::RenderAudioMs(10);
  qzSound::Play(id, 1);
  const std::vector<int16_t> out = hl::RenderAudioMs(20);
  for (std::size_t i = 0; i < 882; ++i) {
    const float sum = SampleS16(raw, 441 + i) + SampleS16(raw, i);
    ASSERT_NEAR(out[2 * i], std::clamp(sum, -32768.0f, 32767.0f), 1.0) << i;
  }
}

}  // namespace
}  // namespace soundtest

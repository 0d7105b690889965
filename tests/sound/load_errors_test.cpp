// Every way a sound load can fail shows its box and leaves the table as it
// was; without a device everything is silent and nothing is shown.
#include <functional>

#include "platform/sound.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

// The box texts are compared whole. Per the cases below, NotFound covers the missing and malformed
// files, and NoBuffer covers the files that parse but whose format or data cannot make a buffer.
const char* const NotFound = "qzSound::LoadObject : WAVEリソースが見つかりません";
const char* const NoBuffer = "qzSound::LoadObject : サウンドバッファが生成できません";

// A valid mono 16-bit 22050 Hz wave of six samples in the standard 44-byte layout, which the
// offsets below index into.
std::vector<uint8_t> Good() { return WavImage(1, 1, 22050, 16, S16({1, -2, 3, -4, 5, -6})); }
// Returns a copy with bytes written from position at onward. at() throws if the patch runs past
// the end, so a bad offset stops the test instead of writing out of bounds.
std::vector<uint8_t> With(std::vector<uint8_t> w, std::size_t at, std::vector<uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) w.at(at + i) = bytes[i];
  return w;
}
// Returns the first n bytes, which makes a file that ends early.
std::vector<uint8_t> Cut(std::vector<uint8_t> w, std::size_t n) {
  w.resize(n);
  return w;
}

class LoadErrors : public SoundTest {};

TEST_F(LoadErrors, BadWaveFilesShowTheirBoxAndLeaveTheIdFree) {
  // The offsets follow the standard header: 16 holds the fmt size, 22 the channels, 24 the rate,
  // 34 the bits per sample, 36 the data tag and 40 the data size.
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* box;
  } cases[] = {
      {"empty file", {}, NotFound},
      {"not RIFF", With(Good(), 0, {'R', 'I', 'F', 'X'}), NotFound},
      {"not WAVE", With(Good(), 8, {'A', 'V', 'I', ' '}), NotFound},
      {"cut in the RIFF header", Cut(Good(), 10), NotFound},
      {"cut in the fmt chunk", Cut(Good(), 30), NotFound},
      {"cut before the data chunk", Cut(Good(), 36), NotFound},
      {"data chunk larger than the file", With(Good(), 40, {0x00, 0x00, 0x01, 0x00}), NotFound},
      {"data chunk of 4 GB", With(Good(), 40, {0xFF, 0xFF, 0xFF, 0xFF}), NotFound},
      {"fmt chunk larger than the file", With(Good(), 16, {0xFF, 0xFF, 0xFF, 0x7F}), NotFound},
      {"fmt chunk of 14 bytes", With(Good(), 16, {14, 0, 0, 0}), NotFound},
      {"no data chunk", With(Good(), 36, {'d', 'a', 't', 'x'}), NotFound},
      {"zero channels", With(Good(), 22, {0, 0}), NoBuffer},
      {"zero rate", With(Good(), 24, {0, 0, 0, 0}), NoBuffer},
      {"12-bit samples", With(Good(), 34, {12, 0}), NoBuffer},
      {"no samples", WavImage(1, 1, 22050, 16, {}), NoBuffer},
      {"half a sample frame", WavImage(1, 2, 22050, 16, {1, 2, 3}), NoBuffer},
      {"float samples (made by sox)", ReadBytes(Fixture("float_mono_22050.wav")), NoBuffer},
  };
  // Each case restarts before it loads, and must then show exactly one box, leave object 0 free
  // and have no voice playing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Put("SOUND/BAD.WAV", c.file);
    // A mix count of 2 is within the limits, so only the file itself can make the load fail.
    EXPECT_EQ(qzSound::LoadObject("SOUND/BAD.WAV", 2), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_EQ(SoundObjectTable[0].inUse, 0);
    EXPECT_EQ(hl::PlayingVoices(), 0);
  }
  // A missing file is reported the same way, and the failed id stays usable.
  Restart();
  // The next good load must get id 0, which shows that the failed load reserved nothing.
  EXPECT_EQ(qzSound::LoadObject("SOUND/NONE.WAV", 1), -1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotFound});
  Put("SOUND/GOOD.WAV", Good());
  EXPECT_EQ(qzSound::LoadObject("SOUND/GOOD.WAV", 1), 0);
}

// A file too large to be a sound, or an endless device in its place, is
// refused after reading no more than the cap, with the box of a bad file.
TEST_F(LoadErrors, OversizedAndEndlessFilesAreRefusedAtTheCap) {
  // These cases use real paths under folder_, because a symbolic link and a sparse file are made
  // through the filesystem.
  fs::create_directories(folder_ / "SOUND");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"sparse file one byte over the cap",
       [](const fs::path& p) {
         std::vector<uint8_t> head = WavImage(1, 1, 22050, 16, S16({1, 2}));
         std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), 44);
         // The file keeps a valid header and reports a size of MaxWaveFileBytes + 1 without that
         // many bytes being written.
         fs::resize_file(p, plat::MaxWaveFileBytes + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    const fs::path file = folder_ / "SOUND" / "SHOT.WAV";
    fs::remove(file);
    c.make(file);
    // Both are refused with the NotFound box. The link to /dev/zero has no end, so the refusal
    // must come from the cap and not from reaching the end of the file.
    EXPECT_EQ(qzSound::LoadObject("SOUND/SHOT.WAV", 1), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotFound});
    EXPECT_EQ(SoundObjectTable[0].inUse, 0);
    fs::remove(file);
  }
}

TEST_F(LoadErrors, MixCountNameLengthAndTableLimits) {
  Put("SOUND/A.WAV", Good());
  // Mix counts up to 10 in size are taken with either sign and 11 is refused either way; the two
  // accepted loads get ids 0 and 1.
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 11), -1);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", -11), -1);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 10), 0);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", -10), 1);
  // 6 characters for SOUND/, 21 for the X run and 4 for .WAV make 31, and a name of that length is
  // refused.
  const std::string name31 = "SOUND/" + std::string(21, 'X') + ".WAV";
  ASSERT_EQ(name31.size(), 31u);
  Put(name31, Good());
  EXPECT_EQ(qzSound::LoadObject(name31.c_str(), 1), -1);
  EXPECT_EQ(SoundObjectTable[2].inUse, 0) << "nothing was loaded";
  // One box for each refused call, in the order of the calls above.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "qzSound::LoadObject : ミックス数が多過ぎます",
                            "qzSound::LoadObject : ミックス数が多過ぎます",
                            "qzSound::LoadObject : ファイル名またはリソース名が長すぎます",
                        }));
  hl::ClearBoxes();
  // Ids 2 up to SoundObjectCount - 1 are handed out in order; the load after a full table fails
  // with its own box.
  for (int id = 2; id < SoundObjectCount; ++id) ASSERT_EQ(qzSound::LoadObject("SOUND/A.WAV", 1), id);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 1), -1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzSound::LoadObject : オブジェクト数が多過ぎます"});
  // A mix count of 0 makes an object without buffers that plays nothing.
  qzSound::FreeObject(69);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 0), 69);
  qzSound::Play(69, -1);
  qzSound::Play(69, -2);
  EXPECT_EQ(hl::PlayingVoices(), 0);
}

TEST_F(LoadErrors, WithoutADeviceEverythingIsSilent) {
  // Init is run again with no device. It returns 0 and SoundReady stays 0, after which every load
  // fails and every other call passes without a box.
  qzSound::Release();
  hl::SetSoundDeviceAvailable(false);
  EXPECT_EQ(qzSound::Init(), 0);
  EXPECT_EQ(SoundReady, 0);
  qzSound::ResetObjects();
  Put("SOUND/A.WAV", Good());
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 1), -1);
  EXPECT_EQ(qzSound::LoadObject("SOUND/A.WAV", 99), -1) << "not even the mix count is checked";
  qzSound::SetPackFile("none.pak");
  EXPECT_EQ(qzSound::LoadPack("A.WAV", 1), -1);
  EXPECT_EQ(qzSound::LoadStream("A.WAV", 0), -1);
  qzSound::Play(-1, -1);
  qzSound::Play(0, -1);
  qzSound::SetVolume(0, -10, -1);
  EXPECT_EQ(qzSound::GetPlayPosition(0), 0u);
  EXPECT_EQ(qzSound::Streaming(), 0);
  EXPECT_EQ(qzSound::ResetStream(0), 0);
  EXPECT_EQ(qzSound::SelectFormat(2, 44, 16), 1);
  EXPECT_TRUE(hl::Boxes().empty());
  // Twenty milliseconds of rendered audio must be all zero samples.
  for (int16_t s : hl::RenderAudioMs(20)) ASSERT_EQ(s, 0);
}

TEST_F(LoadErrors, PriorityCooperationAndTheDevicesOwnFormat) {
  EXPECT_TRUE(hl::SoundDeviceOpen());
  // The fixture's device opens with priority cooperation and a primary format of 44100 Hz, two
  // channels and 16 bits.
  EXPECT_EQ(hl::SoundDeviceCooperation(), plat::SoundCooperation::Priority);
  const plat::WaveFormat f = hl::PrimarySoundFormat();
  EXPECT_EQ(f.samplesPerSec, 44100u);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.bitsPerSample, 16);
  EXPECT_EQ(SoundDevice, 1);
  EXPECT_EQ(PrimaryBuffer, 1);
}

// Besides the box, a failed load writes a message to standard error that contains the file's path
// as Path gives it, for a missing file and for a malformed one.
TEST_F(LoadErrors, UnreadableSoundNamesItsFileOnStandardError) {
  struct Case {
    const char* what;
    const char* file;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"missing", "SOUND/NONE.WAV", {}},
      {"not a wave", "SOUND/BAD.WAV", With(Good(), 0, {'R', 'I', 'F', 'X'})},
  };
  for (const Case& c : cases) {
    Restart();
    // The missing case has no bytes, so no file is put and the path does not exist.
    if (!c.bytes.empty()) Put(c.file, c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(qzSound::LoadObject(c.file, 1), -1) << c.what;
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(Path(c.file)), std::string::npos) << c.what << ": " << errors;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotFound}) << c.what;
  }
}

}  // namespace
}  // namespace soundtest

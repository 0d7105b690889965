// The engine's sound side on the headless backend, in a program folder of
// its own, with helpers to make WAV files and to read what the output played.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "support/box_texts.h"

namespace soundtest {

namespace hl = plat::headless;
namespace fs = std::filesystem;

inline std::string Fixture(const std::string& name) { return std::string(ZV_FIXTURE_DIR) + "/sound/" + name; }

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file yields an empty vector, because the stream iterator starts at its
  // end.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A canonical 44-byte-header WAV image of the given samples.
inline std::vector<uint8_t> WavImage(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                     const std::vector<uint8_t>& data) {
  // The RIFF size is 36 plus the data, the whole image minus the first 8 bytes. For stereo 16-bit
  // at 22050 Hz, align is 4 and the byte rate is 88200.
  std::vector<uint8_t> w;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    w.push_back(static_cast<uint8_t>(v));
    w.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag4 = [&](const char* t) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(t[i]));
  };
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  tag4("RIFF");
  u32(static_cast<uint32_t>(36 + data.size()));
  tag4("WAVE");
  tag4("fmt ");
  u32(16);
  u16(tag);
  u16(channels);
  u32(rate);
  u32(rate * align);
  u16(align);
  u16(bits);
  tag4("data");
  u32(static_cast<uint32_t>(data.size()));
  for (uint8_t b : data) w.push_back(b);
  return w;
}

// 16-bit little-endian sample bytes.
inline std::vector<uint8_t> S16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) {
    out.push_back(static_cast<uint8_t>(s));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return out;
}

// The sample bytes of a real file, found without the reader under test: the
// bytes behind the first "data" tag.
inline std::vector<uint8_t> RawData(const std::vector<uint8_t>& file) {
  // The search starts past the 12-byte RIFF/WAVE header, and an empty vector comes back when no
  // "data" tag is found.
  for (std::size_t i = 12; i + 8 <= file.size(); ++i) {
    if (std::memcmp(&file[i], "data", 4) != 0) continue;
    uint32_t n = file[i + 4] | (file[i + 5] << 8) | (file[i + 6] << 16) | (uint32_t{file[i + 7]} << 24);
    return {file.begin() + static_cast<std::ptrdiff_t>(i + 8), file.begin() + static_cast<std::ptrdiff_t>(i + 8 + n)};
  }
  return {};
}

inline int16_t SampleS16(const std::vector<uint8_t>& d, std::size_t index) {
  // The index counts samples, not frames: in stereo data, sample 2k is frame k's left channel and
  // 2k+1 its right.
  return static_cast<int16_t>(d[2 * index] | (d[2 * index + 1] << 8));
}

inline std::vector<std::string> Commands() { return hl::MciCommands(); }

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the process id and test name, so runs and tests never share files.
    // Anything left by an earlier run is removed first.
    folder_ = fs::temp_directory_path() /
              ("zv_sound_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "SOUND");
    fs::create_directories(folder_ / "MIDI");
    Restart();
  }
  // A fresh headless backend and sound start, in the same program folder.
  void Restart() {
    hl::ResetAll();
    hl::SetExecutableFolder(folder_.string() + "/");
    StartSound();
  }
  void TearDown() override {
    // MIDI is stopped before Release so the song is closed while sound is still started.
    qzSound::StopMidi();
    qzSound::Release();
    fs::remove_all(folder_);
  }
  // The sound start of the screen set-up.
  void StartSound() {
    qzSound::Init();
    qzSound::ResetObjects();
    qzSound::InitMidi();
  }
  std::string Path(const std::string& rel) const { return (folder_ / rel).string(); }
  void Put(const std::string& rel, const std::vector<uint8_t>& bytes) {
    fs::create_directories((folder_ / rel).parent_path());
    std::ofstream(folder_ / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
  }
  void CopyFixture(const std::string& name, const std::string& rel) { Put(rel, ReadBytes(Fixture(name))); }
  static plat::SoundBuffer Buffer(int id, int mix) { return SoundObjectTable[id].mixes[mix].buffer; }
  // When the backend has no such buffer, the test fails here and a default VoiceState is returned.
  static hl::VoiceState Voice(int id, int mix) {
    hl::VoiceState v;
    EXPECT_TRUE(hl::GetVoiceState(Buffer(id, mix), v)) << "id " << id << " mix " << mix;
    return v;
  }

  fs::path folder_;
};

}  // namespace soundtest

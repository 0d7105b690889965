// The General MIDI synthesizer that the real program mixes its music with,
// and the song reader both sequencers share.
#include <unistd.h>

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

TEST(MidiSong, MeasuresRealSongsAndRefusesBrokenOnes) {
  const std::vector<uint8_t> tune = ReadBytes(Fixture("short_tune.mid"));
  plat::midi::SongInfo info;
  ASSERT_TRUE(plat::midi::ParseSong(tune.data(), tune.size(), info));
  EXPECT_EQ(info.format, 0);
  EXPECT_EQ(info.tracks, 1);
  const std::vector<uint8_t> two = ReadBytes(Fixture("two_voices.mid"));
  ASSERT_TRUE(plat::midi::ParseSong(two.data(), two.size(), info));
  EXPECT_EQ(info.format, 1);
  EXPECT_EQ(info.tracks, 3);

  auto broken = [&](const char* what, std::vector<uint8_t> bytes) {
    EXPECT_FALSE(plat::midi::ParseSong(bytes.data(), bytes.size(), info)) << what;
  };
  broken("text", ReadBytes(Fixture("not_midi.mid")));
  broken("empty", {});
  for (std::size_t n : {std::size_t{13}, std::size_t{20}, tune.size() - 1}) {
    broken("cut", std::vector<uint8_t>(tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(n)));
  }
  std::vector<uint8_t> bigTrack = tune;
  bigTrack[18] = 0x7F;  // track length far past the end
  broken("track past the end", bigTrack);
  std::vector<uint8_t> noDivision = tune;
  noDivision[12] = noDivision[13] = 0;
  broken("division 0", noDivision);
  std::vector<uint8_t> badStatus = tune;
  badStatus[23] = 0xF4;  // where the first event's status is
  broken("undefined status", badStatus);
}

// Valid songs whose lengths break naive arithmetic: centuries of ticks at the
// slowest tempo are held at the longest a song is taken to play, and a song of
// nothing measures 0.
TEST(MidiSong, ExtremeLengthsStayInBounds) {
  struct Case {
    const char* file;
    int64_t micros;
  } cases[] = {
      {"long_song.mid", plat::midi::MaxSongMicros},
      {"long_song_11k.mid", plat::midi::MaxSongMicros},
      {"empty_song.mid", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> song = ReadBytes(Fixture(c.file));
    plat::midi::SongInfo info;
    ASSERT_TRUE(plat::midi::ParseSong(song.data(), song.size(), info));
    EXPECT_EQ(info.lengthMicros, c.micros);
  }
}

TEST(MidiSong, FilesPastTheCapAreRefusedWithoutReadingThemWhole) {
  const auto sparse = std::filesystem::temp_directory_path() / ("zv_big_song_" + std::to_string(::getpid()));
  {
    const std::vector<uint8_t> tune = ReadBytes(Fixture("short_tune.mid"));
    std::ofstream(sparse, std::ios::binary).write(reinterpret_cast<const char*>(tune.data()),
                                                  static_cast<std::streamsize>(tune.size()));
  }
  std::filesystem::resize_file(sparse, plat::midi::MaxSongFileBytes + 1);
  for (const std::string& path : {std::string("/dev/zero"), sparse.string()}) {
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes;
    plat::midi::SongInfo info;
    EXPECT_FALSE(plat::midi::ReadSongFile(path, bytes, info));
    EXPECT_TRUE(bytes.empty());
  }
  std::filesystem::remove(sparse);
}

// A song of no length ends in the first block every time it is played; one
// centuries long plays on.
TEST(MidiSynth, ExtremeLengthsEndAtOnceOrPlayOn) {
  const std::string font = plat::midi::FindSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
  plat::midi::Synth synth;
  ASSERT_TRUE(synth.Load(44100, font));
  std::vector<float> block(2 * 441);
  struct Case {
    const char* file;
    int endsIn20Blocks;
  } cases[] = {{"empty_song.mid", 1}, {"long_song.mid", 0}, {"long_song_11k.mid", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> song = ReadBytes(Fixture(c.file));
    plat::midi::SongInfo info;
    ASSERT_TRUE(plat::midi::ParseSong(song.data(), song.size(), info));
    ASSERT_TRUE(synth.SetSong(song, info.lengthMicros));
    for (int round = 0; round < 3; ++round) {
      synth.Rewind();
      synth.Play();
      int ends = 0;
      for (int b = 0; b < 20; ++b) ends += synth.RenderInto(block.data(), 441);
      EXPECT_EQ(ends, c.endsIn20Blocks);
      EXPECT_EQ(synth.Playing(), c.endsIn20Blocks == 0);
    }
  }
}

TEST(MidiSynth, RendersASongAndReportsItsEndOnce) {
  const std::string font = plat::midi::FindSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
  plat::midi::Synth synth;
  ASSERT_TRUE(synth.Load(44100, font));
  const std::vector<uint8_t> song = ReadBytes(Fixture("short_tune.mid"));
  plat::midi::SongInfo info;
  ASSERT_TRUE(plat::midi::ParseSong(song.data(), song.size(), info));
  ASSERT_TRUE(synth.SetSong(song, info.lengthMicros));
  synth.Play();
  std::vector<float> block(2 * 441);
  double energy = 0;
  int endBlock = -1;
  for (int b = 0; b < 150; ++b) {  // 1.5 s in 10 ms blocks
    std::fill(block.begin(), block.end(), 0.0f);
    if (synth.RenderInto(block.data(), 441)) {
      EXPECT_EQ(endBlock, -1) << "the end is reported once";
      endBlock = b;
    }
    if (b < 100)
      for (float s : block) energy += s * s;
  }
  EXPECT_GT(energy / 88200, 1e-5) << "the song is heard";
  EXPECT_EQ(endBlock, 101) << "in the block that reaches 1.0135 s";
  EXPECT_FALSE(synth.Playing());
  // Rewound, it plays again and ends again.
  synth.Rewind();
  synth.Play();
  int ends = 0;
  for (int b = 0; b < 120; ++b) ends += synth.RenderInto(block.data(), 441);
  EXPECT_EQ(ends, 1);
  // Stopped midway, it falls silent (the reverberation dies away within half
  // a second) and never ends.
  synth.Rewind();
  synth.Play();
  for (int b = 0; b < 30; ++b) synth.RenderInto(block.data(), 441);
  synth.Stop();
  ends = 0;
  double after = 0;
  for (int b = 0; b < 150; ++b) {
    std::fill(block.begin(), block.end(), 0.0f);
    ends += synth.RenderInto(block.data(), 441);
    if (b > 50)
      for (float s : block) after += s * s;
  }
  EXPECT_EQ(ends, 0);
  EXPECT_LT(after, 1e-5);
}

// What the library says at error level, caught instead of printed.
std::vector<std::string> gLibraryErrors;
void CatchLibraryError(int, const char* message, void*) { gLibraryErrors.emplace_back(message); }

// A song check keeps the library quiet while it runs, and only then: a sound
// font that cannot be read afterwards is still heard of, once.
TEST(MidiSynth, SongChecksSilenceTheLibraryOnlyWhileTheyRun) {
  gLibraryErrors.clear();
  const fluid_log_function_t before = fluid_set_log_function(FLUID_ERR, CatchLibraryError, nullptr);
  std::vector<uint8_t> bytes;
  plat::midi::SongInfo info;
  ASSERT_TRUE(plat::midi::ReadPlayableSong(Fixture("short_tune.mid"), bytes, info));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::midi::ReadPlayableSong(Fixture("not_midi.mid"), bytes, info));
  const std::string refused = testing::internal::GetCapturedStderr();
  EXPECT_EQ(refused, "cannot read file: " + Fixture("not_midi.mid") + "\n") << "the refusal is ours alone";
  EXPECT_TRUE(gLibraryErrors.empty()) << gLibraryErrors.front();
  fluid_log(FLUID_ERR, "after the checks");
  EXPECT_EQ(gLibraryErrors, std::vector<std::string>{"after the checks"});
  fluid_set_log_function(FLUID_ERR, before, nullptr);

  { std::ofstream("broken.sf2") << "not a sound font"; }
  const std::string missing = std::filesystem::absolute("missing.sf2").string();
  const std::string broken = std::filesystem::absolute("broken.sf2").string();
  struct Case {
    std::string font, line;
  } cases[] = {
      {missing, "cannot read the sound font " + missing + ": the music stays silent\n"},
      {broken, "cannot read the sound font " + broken + ": the music stays silent\n"},
      {"", std::string("no sound font in ") + plat::midi::kSoundFontFolder + ": the music stays silent\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    plat::midi::Synth synth;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(synth.Load(44100, c.font));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_FALSE(synth.Loaded());
  }
}

}  // namespace
}  // namespace soundtest

// Songs that cannot be played: they stay silent without a box, and their
// path goes to standard error, also when it is the synthesizer's own reader
// that refuses a file ours takes.
#include "platform/common/midi_smf.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

// A format-0 song of one track: a note and the end of the track, with the
// given division and an optional chunk of another kind before the track.
std::vector<uint8_t> Song(uint16_t division, const char* chunkBefore = nullptr) {
  std::vector<uint8_t> s = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  s.push_back(static_cast<uint8_t>(division >> 8));
  s.push_back(static_cast<uint8_t>(division));
  if (chunkBefore) {
    s.insert(s.end(), chunkBefore, chunkBefore + 4);
    s.insert(s.end(), {0, 0, 0, 2, 'h', 'i'});
  }
  const std::vector<uint8_t> track = {0, 0x90, 60, 100, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
  s.insert(s.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())});
  s.insert(s.end(), track.begin(), track.end());
  return s;
}

class SongRefusal : public SoundTest {};

TEST_F(SongRefusal, UnplayableSongsAreSilentWithoutABoxAndNamedOnStandardError) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file at all
    bool ourReaderTakesIt;
    bool plays;
  };
  const Case cases[] = {
      {"a plain song", Song(96), true, true},
      {"a time-code division (25 frames of 40 ticks)", Song(0xE728), true, false},
      {"a chunk of another kind before the track", Song(96, "XFIH"), true, false},
      {"cut off in its track", [] {
         std::vector<uint8_t> s = Song(96);
         s.resize(s.size() - 3);
         return s;
       }(), false, false},
      {"no file", {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qzSound::StopMidi();
    fs::remove(Path("MIDI/SONG.MID"));
    if (!c.bytes.empty()) Put("MIDI/SONG.MID", c.bytes);
    plat::midi::SongInfo info;
    EXPECT_EQ(plat::midi::ParseSong(c.bytes.data(), c.bytes.size(), info), c.ourReaderTakesIt);
    hl::ClearBoxes();
    ::testing::internal::CaptureStderr();
    qzSound::PlayMidi("MIDI/SONG.MID", 1);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(hl::Boxes().empty());
    EXPECT_EQ(hl::MidiSongPath(), c.plays ? Path("MIDI/SONG.MID") : "");
    if (c.plays) EXPECT_EQ(errors, "");
    else EXPECT_NE(errors.find("cannot read file: " + Path("MIDI/SONG.MID")), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace soundtest

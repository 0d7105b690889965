// MIDI music: songs made by abc2midi played on the headless sequencer, their
// end coming back through the window procedure and looping them, stops and
// closes, and files that are no songs.
#include "game/program.h"
#include "platform/common/midi_smf.h"
#include "platform/midi.h"
#include "platform/window.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

// Every test starts with three files in the program's MIDI folder: two real songs and a text file
// under a .MID name. SoundTest::SetUp has to run first, because it makes the folder these copies
// go into.
class MidiMusic : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    CopyFixture("short_tune.mid", "MIDI/TUNE.MID");
    CopyFixture("two_voices.mid", "MIDI/TWO.MID");
    CopyFixture("not_midi.mid", "MIDI/TEXT.MID");
  }
  // This is the exact open string PlayMidi is expected to send. The full path is quoted, and the
  // alias midi is the name every later command in these tests uses.
  std::string OpenCommand(const std::string& rel) { return "open \"" + Path(rel) + "\" type sequencer alias midi"; }
  // Lets time pass the way the main loop does, handing every message to
  // the game's window procedure; returns how many notifications came.
  int RunMs(int ms) {
    int notifies = 0;
    // Time moves in 10 ms steps, so a length that is not a multiple of 10 rounds up: RunMs(15)
    // runs 20 ms.
    for (int t = 0; t < ms; t += 10) {
      hl::AdvanceMs(10);
      // Audio is pumped before the queue is read, so an end reached in this step is posted and
      // handled within the same step.
      hl::PumpAudio();
      plat::Message m;
      while (plat::PeekMessage(m)) {
        // Notifications are counted before the window procedure answers them, so an end that the
        // procedure loops still counts.
        if (m.type == plat::Msg::MidiNotify) ++notifies;
        Game_WindowProc(m);
      }
    }
    return notifies;
  }
};

TEST_F(MidiMusic, SongLoopsThroughTheEndNotification) {
  qzSound::PlayMidi("MIDI/TUNE.MID", 1);
  EXPECT_EQ(Commands(), (std::vector<std::string>{OpenCommand("MIDI/TUNE.MID"), "seek midi to start",
                                                  "play midi notify"}));
  EXPECT_EQ(MidiOpen, 1);
  const int64_t length = hl::MidiSongLengthMicros();
  EXPECT_NEAR(length, 1013541, 1) << "eight eighths at 240 beats a minute, and the last event's delay";
  // The list is cleared so that only the window procedure's reply to the end is compared: it asks
  // for the status, seeks and plays again.
  hl::ClearMciCommands();
  // 900 ms stays short of the 1013541 µs length. The next 200 ms crosses it once, at about 1020
  // ms.
  EXPECT_EQ(RunMs(900), 0);
  EXPECT_GT(hl::MidiPositionMicros(), 850000);
  EXPECT_EQ(RunMs(200), 1) << "the song ended once";
  EXPECT_EQ(Commands(), (std::vector<std::string>{"status midi mode", "seek midi to start", "play midi notify"}));
  EXPECT_EQ(MidiFinished, 1);
  EXPECT_LT(hl::MidiPositionMicros(), 200000) << "and started again";
  // Each loop lasts the length rounded up to a 10 ms step, about 1.02 s, so 3000 ms holds exactly
  // three ends.
  EXPECT_EQ(RunMs(3000), 3) << "one end a second, each one looped";
  char mode[32];
  EXPECT_EQ(plat::MciSendString("status midi mode", mode, sizeof mode), 0);
  EXPECT_STREQ(mode, "playing");
}

TEST_F(MidiMusic, StopClosesTheSongAndNoEndFollows) {
  qzSound::PlayMidi("MIDI/TUNE.MID", 1);
  RunMs(500);
  hl::ClearMciCommands();
  qzSound::StopMidi();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"stop midi", "close midi"}));
  EXPECT_EQ(MidiOpen, 0);
  // Two seconds would pass the song's end twice if it were still playing.
  EXPECT_EQ(RunMs(2000), 0);
  // The buffer starts non-empty, so the empty string shows that the failed status cleared it.
  char mode[32] = "x";
  EXPECT_NE(plat::MciSendString("status midi mode", mode, sizeof mode), 0) << "the alias is gone";
  EXPECT_STREQ(mode, "");
  hl::ClearMciCommands();
  qzSound::StopMidi();
  EXPECT_TRUE(Commands().empty()) << "nothing open, nothing sent";
}

TEST_F(MidiMusic, SecondSongClosesTheFirstBeforeOpening) {
  qzSound::PlayMidi("MIDI/TUNE.MID", 1);
  hl::ClearMciCommands();
  qzSound::PlayMidi("MIDI/TWO.MID", 1);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"stop midi", "close midi", OpenCommand("MIDI/TWO.MID"),
                                                  "seek midi to start", "play midi notify"}));
  EXPECT_EQ(hl::MidiSongPath(), Path("MIDI/TWO.MID"));
  // A format-1 song with a tempo change: 4 beats at 120, then 3866 ticks at
  // 60 a minute to the tempo track's end (480 ticks a beat).
  EXPECT_NEAR(hl::MidiSongLengthMicros(), 2000000 + 3866.0 / 480 * 1000000, 1);
  // 1500 ms is past the first song's 1.0135 s end, while the second song runs about 10.05 s (2 s
  // plus 3866/480 s).
  EXPECT_EQ(RunMs(1500), 0) << "the first song's end never comes";
}

TEST_F(MidiMusic, WithoutLoopingTheEndStopsAndCloses) {
  qzSound::PlayMidi("MIDI/TUNE.MID", 1);
  // With looping ended before the song's end, the one end in 1100 ms closes the song instead of
  // replaying it.
  qzSound::EndMidiLoop();
  EXPECT_EQ(RunMs(1100), 1);
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_EQ(MidiFinished, 1);
  hl::ClearMciCommands();
  EXPECT_EQ(RunMs(2000), 0);
  qzSound::StopMidi();
  EXPECT_TRUE(Commands().empty());
}

// The cut copy loses its last 20 bytes, and NONE.MID is never written, so the three names cover a
// text file, a truncated song and a missing file.
TEST_F(MidiMusic, FilesThatAreNoSongsPlaySilentlyWithoutEnd) {
  std::vector<uint8_t> cut = ReadBytes(Fixture("short_tune.mid"));
  cut.resize(cut.size() - 20);
  Put("MIDI/CUT.MID", cut);
  for (const char* name : {"MIDI/TEXT.MID", "MIDI/CUT.MID", "MIDI/NONE.MID"}) {
    SCOPED_TRACE(name);
    qzSound::PlayMidi(name, 1);
    EXPECT_EQ(MidiOpen, 1) << "set whether or not the commands succeeded";
    EXPECT_EQ(hl::MidiSongPath(), "");
    EXPECT_EQ(RunMs(1500), 0);
    EXPECT_TRUE(hl::Boxes().empty());
    hl::ClearMciCommands();
    qzSound::StopMidi();
    // StopMidi still sends both commands because MidiOpen stays 1 for these files.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"stop midi", "close midi"}));
  }
}

TEST_F(MidiMusic, CommandReaderRefusesWhatItDoesNotKnow) {
  // Six bytes hold five characters and the terminator, so "stopped" comes back as "stopp" and
  // "playing" as "playi".
  char answer[6];
  const std::string open = OpenCommand("MIDI/TUNE.MID");
  EXPECT_EQ(plat::MciSendString(open.c_str(), nullptr, 0), 0);
  EXPECT_NE(plat::MciSendString(open.c_str(), nullptr, 0), 0) << "the alias is taken";
  EXPECT_NE(plat::MciSendString("play other notify", nullptr, 0), 0);
  EXPECT_NE(plat::MciSendString("fly midi", nullptr, 0), 0);
  EXPECT_NE(plat::MciSendString("seek midi to end", nullptr, 0), 0);
  EXPECT_NE(plat::MciSendString("", nullptr, 0), 0);
  EXPECT_NE(plat::MciSendString("open \"x.mid\" type waveaudio alias w", nullptr, 0), 0);
  EXPECT_EQ(plat::MciSendString("status midi mode", answer, sizeof answer), 0);
  EXPECT_STREQ(answer, "stopp") << "cut to the answer buffer";
  EXPECT_EQ(plat::MciSendString("PLAY MIDI", nullptr, 0), 0);
  EXPECT_EQ(plat::MciSendString("status midi mode", answer, sizeof answer), 0);
  EXPECT_STREQ(answer, "playi");
  RunMs(1100);
  EXPECT_EQ(hl::MidiNotifiesPosted(), 0) << "a play without notify posts nothing";
  EXPECT_EQ(plat::MciSendString("close midi", nullptr, 0), 0);
}

// A song of no length loops once a step of the clock and never spins within
// one; a song centuries long plays for the longest a song is taken to play.
TEST_F(MidiMusic, ExtremeLengthsLoopWithoutSpinning) {
  CopyFixture("empty_song.mid", "MIDI/EMPTY.MID");
  qzSound::PlayMidi("MIDI/EMPTY.MID", 1);
  EXPECT_EQ(hl::MidiSongLengthMicros(), 0);
  // An empty song ends once per 10 ms step and restarts in that same step, so 100 ms gives ten
  // ends, not an endless loop within one step.
  EXPECT_EQ(RunMs(100), 10) << "one end for each 10 ms step";
  EXPECT_LE(Commands().size(), 3u + 3 * 10) << "three commands a loop";
  EXPECT_EQ(MidiFinished, 1);

  for (const char* file : {"long_song.mid", "long_song_11k.mid"}) {
    SCOPED_TRACE(file);
    Restart();
    CopyFixture(file, "MIDI/LONG.MID");
    qzSound::PlayMidi("MIDI/LONG.MID", 1);
    // Both long fixtures measure as MaxSongMicros rather than their full tick count.
    EXPECT_EQ(hl::MidiSongLengthMicros(), plat::midi::MaxSongMicros);
    EXPECT_EQ(RunMs(1000), 0);
    EXPECT_GT(hl::MidiPositionMicros(), 900000) << "it plays";
  }
}

TEST_F(MidiMusic, DeepProgramFolderFitsTheOpenCommand) {
  // A 240-character folder name makes the quoted open command long.
  const std::string deep = "MIDI/" + std::string(240, 'd') + "/TUNE.MID";
  CopyFixture("short_tune.mid", deep);
  qzSound::PlayMidi(deep.c_str(), 1);
  EXPECT_EQ(hl::MidiSongPath(), Path(deep));
  EXPECT_EQ(RunMs(1100), 1);
}

}  // namespace
}  // namespace soundtest

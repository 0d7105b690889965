// The headless sequencer: a song is as long as its MIDI file says and plays
// on the virtual clock; nothing is synthesized. The notification of its end
// is posted when the output is brought up to the clock.
#include <vector>

#include "platform/common/midi_sequencer.h"
#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "platform/midi.h"
#include "platform/window.h"

namespace plat {
namespace {

struct Song {
  bool open = false;
  std::string path;
  int64_t length = 0;
  int64_t position = 0;    // where the song was when it last started or stopped
  int64_t startedAt = 0;   // clock reading at the last start
  bool playing = false;
  bool notify = false;
  int notifies = 0;
  std::vector<std::string> commands;
};
Song& S() {
  static Song s;
  return s;
}

int64_t PositionNow() {
  const Song& s = S();
  if (!s.playing) return s.position;
  const int64_t p = s.position + (headless::NowMicros() - s.startedAt);
  return p < s.length ? p : s.length;
}

void ResetSong() {
  midi::ForgetOpenDevice();
  S() = {};
}

[[maybe_unused]] const bool registered = [] {
  headless::RegisterReset(ResetSong);
  return true;
}();


}  // namespace

namespace headless::detail {
void MidiCatchUp() {
  Song& s = S();
  // The end comes no sooner than the clock's next step after the start:
  // a song of no length, looped from its own end notification, then ends
  // once a step instead of spinning within one.
  if (!s.playing || PositionNow() < s.length || headless::NowMicros() == s.startedAt) return;
  s.position = s.length;
  s.playing = false;
  if (s.notify) {
    s.notify = false;
    ++s.notifies;
    PostMessage({Msg::MidiNotify, 1, 0});
  }
}
}  // namespace headless::detail

int MciSendString(const char* command, char* answer, std::size_t answerSize) {
  return midi::RunCommand(command, answer, answerSize);
}

namespace midi {

void SequencerCommandSent(const char* command) {
  headless::PumpAudio();
  S().commands.push_back(command);
}

bool SequencerOpen(const std::string& path) {
  std::vector<uint8_t> bytes;
  SongInfo info;
  if (!ReadPlayableSong(path, bytes, info)) return false;
  Song& s = S();
  s.open = true;
  s.path = path;
  s.length = info.lengthMicros;
  s.position = 0;
  s.playing = false;
  s.notify = false;
  return true;
}

void SequencerClose() {
  Song& s = S();
  const int notifies = s.notifies;
  std::vector<std::string> commands = std::move(s.commands);
  s = {};
  s.notifies = notifies;
  s.commands = std::move(commands);
}

void SequencerPlay(bool notify) {
  Song& s = S();
  if (!s.open) return;
  s.position = PositionNow();
  s.startedAt = headless::NowMicros();
  s.playing = true;
  s.notify = notify;
}

void SequencerStop() {
  Song& s = S();
  s.position = PositionNow();
  s.playing = false;
  s.notify = false;
}

void SequencerSeekStart() {
  Song& s = S();
  s.playing = false;
  s.notify = false;
  s.position = 0;
}

bool SequencerPlaying() { return S().playing; }

}  // namespace midi

namespace headless {
std::vector<std::string> MciCommands() { return S().commands; }
void ClearMciCommands() { S().commands.clear(); }
std::string MidiSongPath() { return S().path; }
int64_t MidiSongLengthMicros() { return S().length; }
int64_t MidiPositionMicros() {
  PumpAudio();
  return PositionNow();
}
int MidiNotifiesPosted() { return S().notifies; }
}  // namespace headless

}  // namespace plat

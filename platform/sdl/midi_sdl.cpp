// The SDL sequencer: libfluidsynth plays the song into the sound output. The
// sound font is read on a helper thread as soon as the output opens, so that
// the first song does not wait for it.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/common/midi_sequencer.h"
#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"
#include "platform/common/mixer_output.h"
#include "platform/midi.h"
#include "platform/window.h"

namespace plat {

int MciSendString(const char* command, char* answer, std::size_t answerSize) {
  return midi::RunCommand(command, answer, answerSize);
}

namespace midi {
namespace {

struct Music {
  Synth synth;
  std::thread loader;
  std::atomic<bool> ready{false};
  bool loadTried = false;
  bool holdsOutput = false;
  bool notify = false;  // guarded by the output lock

  ~Music() {
    if (loader.joinable()) loader.join();
  }
};
Music& M() {
  static Music m;
  return m;
}

void LoadSynth() {
  if (M().synth.Load(mixer::OutputRate, FindSoundFont())) M().ready = true;
}

// The synthesizer, once its font is in; false when no font could be read.
bool WaitForSynth() {
  Music& m = M();
  if (m.loader.joinable()) m.loader.join();
  if (!m.loadTried) {
    m.loadTried = true;
    LoadSynth();
  }
  return m.ready;
}


}  // namespace

void PrepareMusic() {
  Music& m = M();
  if (m.loadTried) return;
  m.loadTried = true;
  m.loader = std::thread(LoadSynth);
}

void FinishMusic() {
  if (M().loader.joinable()) M().loader.join();
}

void RenderMusic(float* out, uint32_t frames) {
  Music& m = M();
  if (!m.ready) return;
  if (m.synth.RenderInto(out, frames) && m.notify) {
    m.notify = false;
    PostMessage({Msg::MidiNotify, 1, 0});
  }
}

void SequencerCommandSent(const char*) {}

bool SequencerOpen(const std::string& path) {
  std::vector<uint8_t> bytes;
  SongInfo info;
  if (!ReadPlayableSong(path, bytes, info)) return false;
  Music& m = M();
  if (!m.holdsOutput) {
    if (!mixer::AcquireOutput()) return false;
    m.holdsOutput = true;
  }
  bool ok = WaitForSynth();
  if (ok) {
    mixer::OutputLock lock;
    m.notify = false;
    ok = m.synth.SetSong(std::move(bytes), info.lengthMicros);
  }
  if (!ok) SequencerClose();
  return ok;
}

void SequencerClose() {
  Music& m = M();
  if (m.ready) {
    mixer::OutputLock lock;
    m.notify = false;
    m.synth.ClearSong();
  }
  if (m.holdsOutput) {
    m.holdsOutput = false;
    mixer::ReleaseOutput();
  }
}

void SequencerPlay(bool notify) {
  if (!M().ready) return;
  mixer::OutputLock lock;
  M().notify = notify;
  M().synth.Play();
}

void SequencerStop() {
  if (!M().ready) return;
  mixer::OutputLock lock;
  M().notify = false;
  M().synth.Stop();
}

void SequencerSeekStart() {
  if (!M().ready) return;
  mixer::OutputLock lock;
  M().notify = false;
  M().synth.Rewind();
}

bool SequencerPlaying() {
  if (!M().ready) return false;
  mixer::OutputLock lock;
  return M().synth.Playing();
}

}  // namespace midi
}  // namespace plat

#include "platform/common/midi_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/common/midi_smf.h"
#include "platform/files.h"

namespace plat::midi {

std::string FindSoundFont() {
  namespace fs = std::filesystem;
  const fs::path folder = kSoundFontFolder;
  std::error_code ec;
  if (fs::exists(folder / "default-GM.sf2", ec)) return (folder / "default-GM.sf2").string();
  std::vector<std::string> fonts;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    if (ext == ".sf2") fonts.push_back(e.path().string());
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts.empty() ? std::string() : fonts.front();
}

namespace {

// The library prints its own messages on the terminal. Around the calls whose
// failures we report ourselves (a refused song, a sound font that cannot be
// read) it is kept quiet, for those calls only. The font is read on a thread
// of its own while the main thread may check a song, so the first caller in
// silences the library and the last one out gives its messages back.
class QuietLibrary {
 public:
  QuietLibrary() {
    std::lock_guard<std::mutex> lock(Shared().lock);
    if (Shared().callers++ > 0) return;
    for (int level : kLevels) Shared().saved[level] = fluid_set_log_function(level, nullptr, nullptr);
  }
  ~QuietLibrary() {
    std::lock_guard<std::mutex> lock(Shared().lock);
    if (--Shared().callers > 0) return;
    // The library's own printer, the one put back here, takes no data.
    for (int level : kLevels) fluid_set_log_function(level, Shared().saved[level], nullptr);
  }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

 private:
  static constexpr int kLevels[] = {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG};
  struct State {
    std::mutex lock;
    int callers = 0;
    fluid_log_function_t saved[FLUID_DBG + 1] = {};
  };
  // Never destroyed: the font's thread may still be reading while the
  // program exits.
  static State& Shared() {
    static State& s = *new State;
    return s;
  }
};

// Whether the library's player starts the song: it reads the file when it
// first plays, and a file it refuses leaves it done at once.
bool SynthAcceptsSong(const std::vector<uint8_t>& song) {
  // One synthesizer without a sound font serves every check: reading a song
  // needs none, and nothing is heard.
  struct Checker {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    Checker() {
      if (!settings) return;
      fluid_settings_setint(settings, "synth.threadsafe-api", 0);
      synth = new_fluid_synth(settings);
    }
    ~Checker() {
      if (synth) delete_fluid_synth(synth);
      if (settings) delete_fluid_settings(settings);
    }
  };
  // A refused song is ours to report.
  QuietLibrary quiet;
  // Never destroyed: the program may end while the sound thread still
  // renders the music through the same library.
  static Checker& checker = *new Checker;
  if (!checker.synth) return false;
  fluid_player_t* player = new_fluid_player(checker.synth);
  if (!player) return false;
  bool accepted = fluid_player_add_mem(player, song.data(), song.size()) == FLUID_OK &&
                  fluid_player_play(player) == FLUID_OK;
  if (accepted) {
    float block[2 * 64];
    fluid_synth_write_float(checker.synth, 64, block, 0, 2, block, 1, 2);
    accepted = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
  }
  delete_fluid_player(player);
  fluid_synth_system_reset(checker.synth);
  return accepted;
}

}  // namespace

bool ReadPlayableSong(const std::string& path, std::vector<uint8_t>& bytes, SongInfo& info) {
  if (ReadSongFile(path, bytes, info) && SynthAcceptsSong(bytes)) return true;
  ReportUnreadableFile(path);
  return false;
}

Synth::~Synth() {
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool Synth::Load(uint32_t rate, const std::string& soundFont) {
  if (synth_) return true;
  // No box: the music is not the player's to mend, and the game plays on.
  if (soundFont.empty()) {
    std::fprintf(stderr, "no sound font in %s: the music stays silent\n", kSoundFontFolder);
    return false;
  }
  if (LoadQuietly(rate, soundFont)) return true;
  std::fprintf(stderr, "cannot read the sound font %s: the music stays silent\n", soundFont.c_str());
  return false;
}

bool Synth::LoadQuietly(uint32_t rate, const std::string& soundFont) {
  QuietLibrary quiet;
  // A file that is no sound font at all is not handed to the loaders: the
  // library's second loader (for DLS files) would complain through another
  // library's messages, which the quiet above does not reach.
  if (!fluid_is_soundfont(soundFont.c_str())) return false;
  rate_ = rate;
  settings_ = new_fluid_settings();
  if (!settings_) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", rate);
  fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
  // Only the samples of the instruments a song selects are read, when it
  // selects them: the whole General MIDI font would hold well over 100 MB.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  synth_ = new_fluid_synth(settings_);
  if (!synth_ || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    return false;
  }
  return true;
}

bool Synth::NewPlayer() {
  if (player_) delete_fluid_player(player_);
  player_ = nullptr;
  playing_ = false;
  playedFrames_ = 0;
  if (!synth_ || song_.empty()) return false;
  fluid_synth_all_sounds_off(synth_, -1);
  fluid_synth_system_reset(synth_);
  player_ = new_fluid_player(synth_);
  if (!player_) return false;
  if (fluid_player_add_mem(player_, song_.data(), song_.size()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
    return false;
  }
  return true;
}

bool Synth::SetSong(std::vector<uint8_t> song, int64_t lengthMicros) {
  song_ = std::move(song);
  lengthFrames_ = std::clamp<int64_t>(lengthMicros, 0, MaxSongMicros) * rate_ / 1000000;
  return NewPlayer();
}

void Synth::ClearSong() {
  song_.clear();
  NewPlayer();
}

void Synth::Play() {
  if (!player_ || playing_) return;
  if (fluid_player_play(player_) == FLUID_OK) playing_ = true;
}

void Synth::Stop() {
  if (!player_) return;
  if (playing_) fluid_player_stop(player_);
  playing_ = false;
  fluid_synth_all_sounds_off(synth_, -1);
}

void Synth::Rewind() { NewPlayer(); }

bool Synth::RenderInto(float* out, uint32_t frames) {
  if (!synth_ || !player_) return false;
  scratch_.resize(static_cast<std::size_t>(frames) * 2);
  fluid_synth_write_float(synth_, static_cast<int>(frames), scratch_.data(), 0, 2, scratch_.data(), 1, 2);
  for (std::size_t i = 0; i < scratch_.size(); ++i) out[i] += scratch_[i];
  if (!playing_) return false;
  playedFrames_ += frames;
  if (playedFrames_ < lengthFrames_) return false;
  // Notes still sounding ring out; the player itself is done.
  fluid_player_stop(player_);
  playing_ = false;
  return true;
}

}  // namespace plat::midi

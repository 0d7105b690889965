// General MIDI synthesis of one song at a time through libfluidsynth, rendered
// on demand into a stereo float stream, so that the music goes through the
// same output as the sounds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace plat::midi {

struct SongInfo;

// The General MIDI sound font: Debian's default-GM.sf2, else the first .sf2
// file of its folder; "" when there is none.
constexpr const char* kSoundFontFolder = "/usr/share/sounds/sf2";
std::string FindSoundFont();

// Reads a song file (ReadSongFile) and makes sure the synthesizer's own
// reader takes it too: it refuses some well-formed files (a time-code
// division, chunks other than MTrk). A file that fails either is named on
// standard error; false then.
bool ReadPlayableSong(const std::string& path, std::vector<uint8_t>& bytes, SongInfo& info);

class Synth {
 public:
  Synth() = default;
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // Makes the synthesizer at `rate` Hz with the sound font (this takes a
  // moment: the font is read whole). False when there is no font or it
  // cannot be loaded; one line on standard error says so.
  bool Load(uint32_t rate, const std::string& soundFont);
  bool Loaded() const { return synth_ != nullptr; }

  // Takes a song (the bytes of a MIDI file, `lengthMicros` long), at its
  // start and stopped.
  bool SetSong(std::vector<uint8_t> song, int64_t lengthMicros);
  void ClearSong();
  void Play();
  // Stops the song where it is and silences every note.
  void Stop();
  void Rewind();
  bool Playing() const { return playing_; }

  // Adds `frames` stereo frames into `out` (interleaved). True when the song
  // reached its end during these frames; it is stopped then. The end is the
  // song's own length: the library's player lingers for seconds after the
  // last event, which would leave a gap in a looping song.
  bool RenderInto(float* out, uint32_t frames);

 private:
  bool LoadQuietly(uint32_t rate, const std::string& soundFont);
  bool NewPlayer();

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  std::vector<uint8_t> song_;
  int64_t lengthFrames_ = 0;
  int64_t playedFrames_ = 0;
  uint32_t rate_ = 0;
  std::vector<float> scratch_;
  bool playing_ = false;
};

}  // namespace plat::midi

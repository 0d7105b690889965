#pragma once
// The stage tunes: short generated pieces that loop cleanly.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetmaker {

enum class Mode { kMajor, kMinor, kDorian };
enum class Groove { kDrive, kWalk, kCalm };

struct Tune {
  std::string_view file;  // name in MIDI/
  int tonic;              // MIDI key of the tonic in the bass octave
  Mode mode;
  int beatsPerMinute;
  int leadProgram, padProgram, bassProgram;  // General MIDI, 0-based
  Groove groove;
  int progression[4];  // scale degrees (0-based) of a four-bar chord cycle
  // Percent by which every velocity and channel volume is scaled (at most
  // 127 each), so that the tunes, whose instruments differ in loudness, all
  // reach about the same peak in a General MIDI synthesizer.
  int level;
};

// Every tune the game plays, one per file.
const std::vector<Tune>& StageTunes();

// Sixteen bars of 4/4 in four tracks (melody, chords, bass, drums on channel
// 10) after a tempo track; the last bar rests on the tonic and every track
// ends exactly at the bar line, so a restart from the top continues the beat.
std::vector<std::uint8_t> ComposeTune(const Tune& tune);

}  // namespace assetmaker

#include "music.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "midi_file.h"
#include "random.h"

namespace assetmaker {
namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr std::uint32_t kBar = kTicksPerBeat * kBeatsPerBar;
constexpr std::uint32_t kEighth = kTicksPerBeat / 2;

constexpr int kLeadChannel = 0, kPadChannel = 1, kBassChannel = 2, kDrumChannel = 9;
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49;

// File, tonic, mode, tempo, lead, pad and bass programs, groove, chord cycle,
// level. The levels bring every tune to a peak near -10 dBFS in the General
// MIDI font: the ending's flute and strings need far more than the stages'
// saw leads and synth bass.
const std::vector<Tune> kTunes = {
    {"ZVMG1.MID", 40, Mode::kMinor, 150, 80, 89, 38, Groove::kDrive, {0, 5, 2, 6}, 96},
    {"ZVMG2.MID", 38, Mode::kDorian, 138, 81, 50, 38, Groove::kDrive, {0, 3, 0, 6}, 88},
    {"ZVMG3.MID", 45, Mode::kMinor, 160, 29, 48, 34, Groove::kDrive, {0, 6, 5, 4}, 123},
    {"ZVMG4.MID", 36, Mode::kMinor, 128, 62, 89, 38, Groove::kWalk, {0, 5, 3, 4}, 94},
    {"ZVMG5.MID", 42, Mode::kMinor, 172, 81, 50, 38, Groove::kDrive, {0, 5, 6, 4}, 89},
    {"ZVMG6.MID", 36, Mode::kMajor, 100, 73, 48, 33, Groove::kCalm, {0, 5, 3, 4}, 140},
    {"WXBN3.MID", 47, Mode::kMinor, 144, 80, 89, 34, Groove::kWalk, {0, 2, 5, 6}, 100},
    {"ZVD.MID", 43, Mode::kMinor, 120, 56, 48, 38, Groove::kWalk, {0, 5, 2, 4}, 114},
};

const std::array<int, 7>& ScaleOf(Mode mode) {
  static constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
  static constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
  return mode == Mode::kMajor ? kMajor : mode == Mode::kDorian ? kDorian : kMinor;
}

// A velocity or channel volume at the tune's level.
int AtLevel(const Tune& tune, int value) { return std::clamp((value * tune.level + 50) / 100, 1, 127); }

// A note of the tune, at its level.
void Play(MidiTrack& track, const Tune& tune, std::uint32_t tick, std::uint32_t length, int channel, int key,
          int velocity) {
  track.Note(tick, length, channel, key, AtLevel(tune, velocity));
}

// Key of a scale step counted from the tonic (step 7 is the octave).
int KeyOf(const Tune& tune, int step) {
  const int octave = (step >= 0 ? step : step - 6) / 7;
  return tune.tonic + 12 * octave + ScaleOf(tune.mode)[step - 7 * octave];
}

bool IsChordTone(int step, int degree) {
  const int rel = ((step - degree) % 7 + 7) % 7;
  return rel == 0 || rel == 2 || rel == 4;
}

// The chord degree of each bar: the cycle four times, the last cycle closing
// on the fifth and the tonic.
std::vector<int> ChordsOf(const Tune& tune) {
  std::vector<int> chords;
  for (int bar = 0; bar < kBars; ++bar) chords.push_back(tune.progression[bar % 4]);
  chords[kBars - 2] = 4;
  chords[kBars - 1] = 0;
  return chords;
}

struct Note {
  std::uint32_t start, length;  // within the bar
  int step;
};
using Bar = std::vector<Note>;

// One bar of melody: a rhythm from a small set, chord tones on the beats and
// steps in between, kept within a comfortable range.
Bar MakeMelodyBar(Random& random, int degree, int& step, int low, int high) {
  static const std::vector<std::vector<int>> kRhythms = {  // in eighths, each adding up to a bar
      {2, 2, 2, 2}, {1, 1, 2, 1, 1, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 1, 1, 2, 2}, {3, 3, 2}, {2, 2, 4}};
  const std::vector<int>& rhythm = kRhythms[random.Below(static_cast<int>(kRhythms.size()))];
  Bar bar;
  std::uint32_t at = 0;
  for (const int eighths : rhythm) {
    const bool onBeat = at % kTicksPerBeat == 0;
    int next = step + (random.Below(2) ? 1 : -1) * (1 + random.Below(2));
    if (onBeat) {
      // The chord tone nearest to where the line would go.
      for (int d = 0; d < 4 && !IsChordTone(next, degree); ++d) next += (d % 2 == 0) ? d + 1 : -(d + 1);
    }
    next = std::clamp(next, low, high);
    if (onBeat && !IsChordTone(next, degree)) next += next > low ? -1 : 1;
    step = next;
    bar.push_back({at, static_cast<std::uint32_t>(eighths) * kEighth, step});
    at += static_cast<std::uint32_t>(eighths) * kEighth;
  }
  return bar;
}

// Sections: A (bars 1-4), A' (the opening of A again, then a new answer),
// B (a new line, higher), A'' (the opening again, then a held tonic).
std::vector<Bar> ComposeMelody(Random& random, const std::vector<int>& chords) {
  std::vector<Bar> bars(kBars);
  int step = 7 + 4;
  for (int b = 0; b < 4; ++b) bars[b] = MakeMelodyBar(random, chords[b], step, 7, 7 + 9);
  bars[4] = bars[0];
  bars[5] = bars[1];
  step = bars[5].back().step;  // the answer carries on from the repeated opening
  for (int b = 6; b < 8; ++b) bars[b] = MakeMelodyBar(random, chords[b], step, 7, 7 + 9);
  step = 7 + 7;
  for (int b = 8; b < 12; ++b) bars[b] = MakeMelodyBar(random, chords[b], step, 7 + 4, 7 + 11);
  bars[12] = bars[0];
  bars[13] = bars[1];
  step = bars[13].back().step;
  bars[14] = MakeMelodyBar(random, chords[14], step, 7, 7 + 9);
  bars[15] = {{0, kBar, 14}};
  return bars;
}

void WriteMelody(MidiTrack& track, const Tune& tune, const std::vector<Bar>& bars) {
  for (int b = 0; b < kBars; ++b) {
    for (const Note& n : bars[b]) {
      const int accent = n.start % kTicksPerBeat == 0 ? 100 : 84;
      Play(track, tune, b * kBar + n.start, n.length * 9 / 10, kLeadChannel, KeyOf(tune, n.step + 7), accent);
    }
  }
}

void WritePad(MidiTrack& track, const Tune& tune, const std::vector<int>& chords) {
  for (int b = 0; b < kBars; ++b) {
    for (const int third : {0, 2, 4}) {
      const int key = KeyOf(tune, chords[b] + third + 7);
      if (b == kBars - 1 || tune.groove == Groove::kCalm) {
        Play(track, tune, b * kBar, kBar - 10, kPadChannel, key, 62);
      } else {
        Play(track, tune, b * kBar, kBar / 2 - 10, kPadChannel, key, 64);
        Play(track, tune, b * kBar + kBar / 2, kBar / 2 - 10, kPadChannel, key, 56);
      }
    }
  }
}

void WriteBass(MidiTrack& track, const Tune& tune, const std::vector<int>& chords) {
  for (int b = 0; b < kBars; ++b) {
    const int root = KeyOf(tune, chords[b]), fifth = KeyOf(tune, chords[b] + 4);
    const std::uint32_t bar = b * kBar;
    if (b == kBars - 1) {
      Play(track, tune, bar, kBar - 20, kBassChannel, root, 100);
    } else if (tune.groove == Groove::kDrive) {
      for (int e = 0; e < 8; ++e)
        Play(track, tune, bar + e * kEighth, kEighth - 30, kBassChannel, e % 4 == 3 ? root + 12 : root,
             e % 2 ? 80 : 104);
    } else if (tune.groove == Groove::kWalk) {
      const int pattern[4] = {root, fifth, root + 12, fifth};
      for (int q = 0; q < 4; ++q)
        Play(track, tune, bar + q * kTicksPerBeat, kTicksPerBeat - 40, kBassChannel, pattern[q], 96);
    } else {
      Play(track, tune, bar, kBar / 2 - 20, kBassChannel, root, 90);
      Play(track, tune, bar + kBar / 2, kBar / 2 - 20, kBassChannel, fifth, 80);
    }
  }
}

void WriteDrums(MidiTrack& track, const Tune& tune) {
  const bool calm = tune.groove == Groove::kCalm;
  for (int b = 0; b < kBars; ++b) {
    const std::uint32_t bar = b * kBar;
    const bool fill = b % 8 == 7;
    if (b % 8 == 0) Play(track, tune, bar, kEighth, kDrumChannel, kCrash, calm ? 70 : 100);
    if (b == kBars - 1) {
      // The last bar holds the tonic: one hit, and a short fill back to the top.
      Play(track, tune, bar, kEighth, kDrumChannel, kKick, 100);
      for (int s = 0; s < 4; ++s)
        Play(track, tune, bar + 3 * kTicksPerBeat + s * kTicksPerBeat / 4, kTicksPerBeat / 8, kDrumChannel, kSnare,
             70 + 10 * s);
      continue;
    }
    for (int e = 0; e < 8; ++e) {
      const std::uint32_t at = bar + e * kEighth;
      if (fill && e >= 6) {
        Play(track, tune, at, kEighth / 2, kDrumChannel, kSnare, 96);
        Play(track, tune, at + kEighth / 2, kEighth / 2, kDrumChannel, kSnare, 84);
        continue;
      }
      if (!calm || e % 2 == 0)
        Play(track, tune, at, kEighth / 2, kDrumChannel, e == 7 ? kOpenHat : kClosedHat, e % 2 ? 60 : 76);
      if (e == 0 || e == 4 || (!calm && e == 5)) Play(track, tune, at, kEighth / 2, kDrumChannel, kKick, 110);
      if (e == 2 || e == 6) Play(track, tune, at, kEighth / 2, kDrumChannel, kSnare, calm ? 70 : 100);
    }
  }
}

}  // namespace

const std::vector<Tune>& StageTunes() { return kTunes; }

std::vector<std::uint8_t> ComposeTune(const Tune& tune) {
  Random random(tune.file);
  const std::vector<int> chords = ChordsOf(tune);

  MidiTrack tempo("tempo");
  tempo.TimeSignature(0, kBeatsPerBar, 2);
  tempo.Tempo(0, tune.beatsPerMinute);

  MidiTrack lead("melody"), pad("chords"), bass("bass"), drums("drums");
  const struct {
    MidiTrack* track;
    int channel, program, volume, pan;
  } parts[] = {{&lead, kLeadChannel, tune.leadProgram, 100, 64},
               {&pad, kPadChannel, tune.padProgram, 70, 44},
               {&bass, kBassChannel, tune.bassProgram, 105, 64},
               {&drums, kDrumChannel, 0, 95, 70}};
  for (const auto& part : parts) {
    part.track->Program(0, part.channel, part.program);
    part.track->Controller(0, part.channel, 7, AtLevel(tune, part.volume));
    part.track->Controller(0, part.channel, 10, part.pan);
  }
  WriteMelody(lead, tune, ComposeMelody(random, chords));
  WritePad(pad, tune, chords);
  WriteBass(bass, tune, chords);
  WriteDrums(drums, tune);
  return EncodeMidiFile({tempo, lead, pad, bass, drums}, kTicksPerBeat, kBars * kBar);
}

}  // namespace assetmaker

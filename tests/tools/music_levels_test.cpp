// The stand-in songs as the game hears them: each one rendered whole through
// the game's General MIDI synthesizer. They all reach about the same peak, so
// no scene's music sounds far quieter than another's, and every one keeps the
// headroom the sounds are mixed into.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "asset_files.h"
#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"

using namespace assettest;

namespace {

constexpr int kRate = 44100;

// The loudest sample of the whole song, in dB below full scale.
double PeakDbfs(plat::midi::Synth& synth, const std::vector<std::uint8_t>& song) {
  plat::midi::SongInfo info;
  if (!plat::midi::ParseSong(song.data(), song.size(), info)) return 0.0;
  if (!synth.SetSong(song, info.lengthMicros)) return 0.0;
  synth.Play();
  constexpr std::uint32_t kBlock = 1024;
  std::vector<float> block(2 * kBlock);
  float peak = 0.0f;
  bool ended = false;
  // To the song's end, then a second more for the notes that ring out.
  for (int tail = kRate / kBlock; tail > 0; tail -= ended) {
    std::fill(block.begin(), block.end(), 0.0f);
    ended = synth.RenderInto(block.data(), kBlock) || ended;
    for (const float s : block) peak = std::max(peak, std::abs(s));
  }
  return 20.0 * std::log10(std::max(peak, 1e-9f));
}

TEST(MusicLevels, EverySongPeaksWithinAFewDecibelsOfTheOthersAndBelowTheCeiling) {
  const std::string font = plat::midi::FindSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI sound font installed";
  plat::midi::Synth synth;
  ASSERT_TRUE(synth.Load(kRate, font));
  // The sounds are mixed over the music: a song may come no closer to full
  // scale than this.
  constexpr double kCeilingDbfs = -6.0;
  // How far apart the loudest and the quietest song may peak.
  constexpr double kBandDb = 2.0;
  double loudest = -200.0, quietest = 0.0;
  for (const char* file :
       {"ZVMG1.MID", "ZVMG2.MID", "ZVMG3.MID", "ZVMG4.MID", "ZVMG5.MID", "ZVMG6.MID", "WXBN3.MID", "ZVD.MID"}) {
    SCOPED_TRACE(file);
    const double peak = PeakDbfs(synth, ReadBytes(BinDir() / "MIDI" / file));
    std::printf("%-10s peaks at %6.1f dBFS\n", file, peak);
    EXPECT_LT(peak, kCeilingDbfs) << "no headroom left for the sounds";
    loudest = std::max(loudest, peak);
    quietest = std::min(quietest, peak);
  }
  EXPECT_LE(loudest - quietest, kBandDb) << "loudest " << loudest << " dBFS, quietest " << quietest << " dBFS";
}

}  // namespace

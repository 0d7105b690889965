// libFuzzer target: a song the file reader accepts goes on, as in the game,
// into the synthesizer: the library's own reader and player take it, and the
// first half second plays in the output's blocks, rewound and played once
// more, then converted to the output's samples. The output is real numbers
// in any case. (The library itself is not instrumented: the sanitizers see
// only what it does through the calls they intercept.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"
#include "platform/common/mixer_core.h"
#include "platform/common/mixer_output.h"

namespace {

// The block the sound output asks for at a time.
constexpr uint32_t kBlockFrames = 1024;
constexpr int kBlocks = 22;  // about half a second

// The sound font is read once: reading it takes far longer than a song.
plat::midi::Synth& LoadedSynth() {
  static plat::midi::Synth synth;
  static const bool loaded = synth.Load(plat::mixer::OutputRate, plat::midi::FindSoundFont());
  if (!loaded) std::abort();
  return synth;
}

void Render(plat::midi::Synth& synth, int blocks) {
  std::vector<float> out(kBlockFrames * 2);
  std::vector<int16_t> samples(out.size());
  for (int b = 0; b < blocks; ++b) {
    std::fill(out.begin(), out.end(), 0.0f);
    synth.RenderInto(out.data(), kBlockFrames);
    for (float v : out)
      if (!std::isfinite(v)) std::abort();
    plat::mixer::ToSigned16(out.data(), samples.data(), static_cast<uint32_t>(out.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::midi::Synth& synth = LoadedSynth();
  plat::midi::SongInfo info;
  if (!plat::midi::ParseSong(data, size, info)) return 0;
  if (synth.SetSong(std::vector<uint8_t>(data, data + size), info.lengthMicros)) {
    synth.Play();
    Render(synth, kBlocks);
    synth.Stop();
    synth.Rewind();
    synth.Play();
    Render(synth, 2);
  }
  synth.ClearSong();
  return 0;
}

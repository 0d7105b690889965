// The cost of the sound output: one second of 44.1 kHz stereo mixed in the
// audio callback's 1024-frame blocks, with 10 sounds playing and the General
// MIDI synthesizer rendering a song. The "core_percent" counter is the part
// of one core that this takes in real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/midi_smf.h"
#include "platform/common/midi_synth.h"
#include "platform/common/mixer_core.h"
#include "platform/common/mixer_output.h"
#include "platform/sound.h"

namespace {

constexpr uint32_t Block = 1024;
const std::string FixtureDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/sound";

// Ten voices from the real test sounds (8 and 16-bit, mono and stereo, four
// rates), looping, at assorted volumes and pans.
void LoadTenSounds(plat::mixer::Mixer& mixer) {
  const char* files[] = {"square_s16_mono_44100.wav", "square_s16_stereo_22050.wav", "square_u8_mono_11025.wav",
                         "square_u8_stereo_8000.wav"};
  for (int i = 0; i < 10; ++i) {
    plat::WaveFileContent wav;
    plat::WaveFormat f;
    if (!plat::ReadWaveFile(FixtureDir + "/" + files[i % 4], wav) ||
        !plat::DecodeWaveFormat(wav.format.data(), wav.format.size(), f))
      continue;
    const int v = mixer.Create(f, static_cast<uint32_t>(wav.data.size()));
    mixer.Write(v, 0, wav.data.data(), static_cast<uint32_t>(wav.data.size()));
    mixer.SetVolume(v, -300 * (i % 4));
    mixer.SetPan(v, 1000 * (i - 5));
    mixer.SetFrequency(v, f.samplesPerSec + 37 * static_cast<uint32_t>(i));
    mixer.Play(v, true);
  }
}

// The stage music the asset maker writes, else a test song.
std::string SongPath() {
  const std::string stage = std::string(ZV_BIN_DIR) + "/MIDI/ZVMG1.MID";
  return std::filesystem::exists(stage) ? stage : FixtureDir + "/two_voices.mid";
}

void MixOneSecond(plat::mixer::Mixer& mixer, plat::midi::Synth* synth, std::vector<float>& acc,
                  std::vector<int16_t>& out) {
  for (uint32_t done = 0; done < plat::mixer::OutputRate; done += Block) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    mixer.MixInto(acc.data(), Block);
    if (synth && synth->RenderInto(acc.data(), Block)) {
      synth->Rewind();
      synth->Play();
    }
    plat::mixer::ToSigned16(acc.data(), out.data(), Block * 2);
  }
  benchmark::DoNotOptimize(out.data());
}

void BM_MixOneSecond(benchmark::State& state, bool withMusic) {
  plat::mixer::Mixer mixer(plat::mixer::OutputRate);
  LoadTenSounds(mixer);
  if (mixer.PlayingVoices() != 10) {
    state.SkipWithError("test sounds missing");
    return;
  }
  plat::midi::Synth synth;
  if (withMusic) {
    std::vector<uint8_t> song;
    plat::midi::SongInfo info;
    if (!synth.Load(plat::mixer::OutputRate, plat::midi::FindSoundFont()) ||
        !plat::midi::ReadSongFile(SongPath(), song, info) || !synth.SetSong(song, info.lengthMicros)) {
      state.SkipWithError("no sound font or song");
      return;
    }
    synth.Play();
    state.SetLabel(std::filesystem::path(SongPath()).filename().string());
  }
  std::vector<float> acc(Block * 2);
  std::vector<int16_t> out(Block * 2);
  double busy = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MixOneSecond(mixer, withMusic ? &synth : nullptr, acc, out);
    busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Each iteration is one second of sound: the time it takes is the share
  // of one core that the output needs.
  state.counters["core_percent"] = 100.0 * busy / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_MixOneSecond, ten_sounds_and_music, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MixOneSecond, ten_sounds_only, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

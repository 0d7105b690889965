// The headless output: the shared mixer, mixed on the virtual clock into a
// captured stream that tests read.
#include <algorithm>
#include <cstdlib>

#include "platform/common/mixer_output.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"

namespace plat {
namespace headless::detail {
void MidiCatchUp();
}  // namespace headless::detail

namespace {

// A minute of captured output is plenty for any test and bounds the memory
// of a long scripted run.
constexpr std::size_t CaptureLimitSamples = mixer::OutputRate * 2 * 60;
constexpr uint32_t MixBlockFrames = 4096;

struct Output {
  bool available = true;
  int users = 0;
  mixer::Mixer mixer{mixer::OutputRate};
  int64_t renderedFrames = 0;
  std::vector<int16_t> captured;
  // Scratch kept between pumps, so that letting time pass allocates nothing.
  std::vector<float> block;
  std::vector<int16_t> pcm;
  bool pumping = false;
  headless::OutputLevels levels;
};
Output& O() {
  static Output o;
  return o;
}

int64_t FramesAtClock() { return headless::NowMicros() * mixer::OutputRate / 1000000; }

void MixUpToClock() {
  Output& o = O();
  const int64_t target = FramesAtClock();
  if (target <= o.renderedFrames || o.users == 0) {
    o.renderedFrames = target;
    return;
  }
  std::vector<float>& block = o.block;
  std::vector<int16_t>& pcm = o.pcm;
  while (o.renderedFrames < target) {
    const uint32_t n = static_cast<uint32_t>(std::min<int64_t>(MixBlockFrames, target - o.renderedFrames));
    block.assign(static_cast<std::size_t>(n) * 2, 0.0f);
    pcm.resize(block.size());
    o.mixer.MixInto(block.data(), n);
    mixer::ToSigned16(block.data(), pcm.data(), n * 2);
    for (int16_t sample : pcm) {
      o.levels.fullScaleSamples += sample == 32767 || sample == -32768;
      o.levels.peak = std::max(o.levels.peak, sample == -32768 ? 32767 : std::abs(static_cast<int>(sample)));
    }
    o.levels.samples += static_cast<int64_t>(pcm.size());
    // Full: the older half goes at once, so the copy is rare and nothing grows.
    if (o.captured.size() + pcm.size() > o.captured.capacity())
      o.captured.erase(o.captured.begin(), o.captured.begin() + static_cast<std::ptrdiff_t>(o.captured.size() / 2));
    o.captured.insert(o.captured.end(), pcm.begin(), pcm.end());
    o.renderedFrames += n;
  }
}

void ResetOutput() {
  ReleaseSoundDevice();
  Output& o = O();
  o.mixer.ReleaseAll();
  o.users = 0;
  o.available = true;
  o.captured.clear();
  o.levels = {};
  o.renderedFrames = FramesAtClock();
}

[[maybe_unused]] const bool registered = [] {
  headless::RegisterReset(ResetOutput);
  return true;
}();

}  // namespace

namespace mixer {

bool AcquireOutput() {
  headless::PumpAudio();
  Output& o = O();
  if (!o.available) return false;
  ++o.users;
  // Room for everything a pump writes, taken before the game runs.
  o.captured.reserve(CaptureLimitSamples + MixBlockFrames * 2);
  o.block.reserve(MixBlockFrames * 2);
  o.pcm.reserve(MixBlockFrames * 2);
  return true;
}

void ReleaseOutput() {
  headless::PumpAudio();
  if (O().users > 0 && --O().users == 0) O().mixer.ReleaseAll();
}

}  // namespace mixer

bool CreateSoundDevice() { return mixer::CreateDevice(); }

namespace mixer {

OutputLock::OutputLock() { headless::PumpAudio(); }
OutputLock::~OutputLock() = default;
Mixer& OutputMixer() { return O().mixer; }

}  // namespace mixer

namespace headless {

void PumpAudio() {
  Output& o = O();
  if (o.pumping) return;
  o.pumping = true;
  MixUpToClock();
  detail::MidiCatchUp();
  o.pumping = false;
}

std::vector<int16_t> RenderAudioMs(int64_t ms) {
  PumpAudio();
  const int64_t startFrames = O().renderedFrames;
  AdvanceMs(ms);
  PumpAudio();
  const std::size_t expected = static_cast<std::size_t>(O().renderedFrames - startFrames) * 2;
  // Nothing is captured while the output is closed: it played silence.
  if (O().users == 0) return std::vector<int16_t>(expected, 0);
  const std::size_t n = std::min(expected, O().captured.size());
  return std::vector<int16_t>(O().captured.end() - static_cast<std::ptrdiff_t>(n), O().captured.end());
}

OutputLevels TakeOutputLevels() {
  PumpAudio();
  OutputLevels out = O().levels;
  O().levels = {};
  return out;
}

std::vector<int16_t> TakeMixedAudio() {
  PumpAudio();
  std::vector<int16_t> out;
  out.swap(O().captured);
  return out;
}

void SetSoundDeviceAvailable(bool available) { O().available = available; }
bool SoundDeviceOpen() { return mixer::DeviceOpen(); }
SoundCooperation SoundDeviceCooperation() { return mixer::DeviceCooperation(); }
WaveFormat PrimarySoundFormat() { return mixer::PrimaryFormat(); }

bool GetVoiceState(SoundBuffer buffer, VoiceState& out) {
  PumpAudio();
  const mixer::Voice* v = O().mixer.Find(buffer);
  if (!v) return false;
  out.playing = v->playing;
  out.looping = v->looping;
  out.bytes = static_cast<uint32_t>(v->pcm.size());
  out.position = O().mixer.Position(buffer);
  out.frequency = v->frequency;
  out.volume = v->volume;
  out.pan = v->pan;
  out.format = v->format;
  return true;
}

int PlayingVoices() {
  PumpAudio();
  return O().mixer.PlayingVoices();
}

}  // namespace headless
}  // namespace plat

// The SDL output: one audio device at 44.1 kHz stereo 16-bit whose callback
// mixes every playing voice and the music. The callback only mixes: the end
// of a song reaches the program as a posted message.
#include <cstdlib>
#include <mutex>

#include "platform/common/midi_sequencer.h"
#include "platform/common/mixer_output.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace mixer {
namespace {

constexpr int CallbackFrames = 1024;

struct SdlOutput {
  SDL_AudioDeviceID device = 0;
  int users = 0;
  Mixer mixer{OutputRate};
  std::vector<float> accumulator;
  std::mutex lock;
};
SdlOutput& O() {
  static SdlOutput o;
  return o;
}

void MixCallback(void*, Uint8* stream, int len) {
  SdlOutput& o = O();
  const uint32_t frames = static_cast<uint32_t>(len) / 4;
  std::lock_guard<std::mutex> guard(o.lock);
  o.accumulator.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  o.mixer.MixInto(o.accumulator.data(), frames);
  midi::RenderMusic(o.accumulator.data(), frames);
  ToSigned16(o.accumulator.data(), reinterpret_cast<int16_t*>(stream), frames * 2);
}

// The output belongs to the process, as a system's sound device does: the
// music keeps its share until the program ends. Whatever ends the process (a
// return from main, or exit() called from a library) first stops the mixing
// thread here, while the mixer, the music and the message queue it reads
// still stand: it is registered after each of them was made, so it runs
// before their destructors.
void CloseOutputAtExit() {
  SdlOutput& o = O();
  if (o.device == 0) return;
  SDL_CloseAudioDevice(o.device);  // returns once a running callback is done
  o.device = 0;
  o.users = 0;
}

}  // namespace

bool AcquireOutput() {
  SdlOutput& o = O();
  if (o.users > 0) {
    ++o.users;
    return true;
  }
  if (!sdl::EnsureSubsystems(SDL_INIT_AUDIO)) return false;
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(OutputRate);
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = CallbackFrames;
  want.callback = MixCallback;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  o.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (o.device == 0) return false;
  o.accumulator.reserve(static_cast<std::size_t>(have.samples) * 2);
  o.users = 1;
  midi::PrepareMusic();
  [[maybe_unused]] static const int closesAtExit = std::atexit(CloseOutputAtExit);
  SDL_PauseAudioDevice(o.device, 0);
  return true;
}

void ReleaseOutput() {
  SdlOutput& o = O();
  if (o.users == 0 || --o.users > 0) return;
  SDL_CloseAudioDevice(o.device);
  o.device = 0;
  o.mixer.ReleaseAll();
  midi::FinishMusic();
}

}  // namespace mixer

bool CreateSoundDevice() { return mixer::CreateDevice(); }

namespace mixer {

OutputLock::OutputLock() { O().lock.lock(); }
OutputLock::~OutputLock() { O().lock.unlock(); }
Mixer& OutputMixer() { return O().mixer; }

}  // namespace mixer
}  // namespace plat

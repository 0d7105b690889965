// The sound device over the backend's output: the device is one user of the
// output, and its buffers are voices of the output's mixer.
#include <set>

#include "platform/clock.h"
#include "platform/common/mixer_output.h"
#include "platform/sound.h"

namespace plat {
namespace {

// One device at a time. The cooperation level is only recorded. buffers holds the voices this
// device created; Owned checks against it, so any other handle is refused.
struct DeviceState {
  bool open = false;
  bool primary = false;
  SoundCooperation cooperation = SoundCooperation::Normal;
  WaveFormat primaryFormat;
  std::set<SoundBuffer> buffers;
};
DeviceState& Device() {
  static DeviceState d;
  return d;
}

// The default primary format is 16-bit stereo PCM at the output rate. blockAlign is 2 channels × 2
// bytes, so the bytes per second are OutputRate × 4.
WaveFormat OutputFormat() {
  WaveFormat f;
  f.formatTag = WaveFormatPcm;
  f.channels = 2;
  f.samplesPerSec = mixer::OutputRate;
  f.bitsPerSample = 16;
  f.blockAlign = 4;
  f.avgBytesPerSec = mixer::OutputRate * 4;
  return f;
}

// Every buffer call starts here, so handles that are unknown or belong to a released device do
// nothing.
bool Owned(SoundBuffer b) { return Device().open && Device().buffers.count(b) != 0; }

}  // namespace

namespace mixer {
// The device's state for the headless backend's queries.
bool DeviceOpen() { return Device().open; }
SoundCooperation DeviceCooperation() { return Device().cooperation; }
WaveFormat PrimaryFormat() { return Device().primaryFormat; }
}  // namespace mixer

bool mixer::CreateDevice() {
  // A second device replaces the first, as a fresh start.
  if (Device().open) ReleaseSoundDevice();
  // If the output cannot be acquired, the device stays closed, because the earlier release already
  // reset it.
  if (!mixer::AcquireOutput()) return false;
  Device() = {};
  Device().open = true;
  Device().primaryFormat = OutputFormat();
  return true;
}

bool SetSoundCooperation(SoundCooperation level) {
  if (!Device().open) return false;
  Device().cooperation = level;
  return true;
}

bool CreatePrimarySoundBuffer() {
  if (!Device().open) return false;
  Device().primary = true;
  return true;
}

bool SetPrimarySoundFormat(const WaveFormat& format) {
  // Only a format the mixer can play is stored. extraSize is zeroed so the copy carries no extra
  // bytes. The output itself is not changed here.
  if (!Device().open || !Device().primary || !mixer::PlayableFormat(format)) return false;
  Device().primaryFormat = format;
  Device().primaryFormat.extraSize = 0;
  return true;
}

// Drops only the primary flag; the device and its buffers stay open.
void ReleasePrimarySoundBuffer() { Device().primary = false; }

void ReleaseSoundDevice() {
  if (!Device().open) return;
  {
    // The voices are released under the lock, the state is reset, and the output is released only
    // after the lock scope has ended.
    mixer::OutputLock lock;
    for (SoundBuffer b : Device().buffers) mixer::OutputMixer().Release(b);
  }
  Device() = {};
  mixer::ReleaseOutput();
}

SoundBuffer CreateSoundBuffer(const WaveFormat& format, uint32_t bytes) {
  if (!Device().open) return NoSoundBuffer;
  // The lock is held for each mixer call, so the mixer's voices do not change under another holder
  // of the same lock.
  mixer::OutputLock lock;
  const SoundBuffer b = mixer::OutputMixer().Create(format, bytes);
  // A failed create is not recorded, so NoSoundBuffer never counts as owned.
  if (b != NoSoundBuffer) Device().buffers.insert(b);
  return b;
}

void ReleaseSoundBuffer(SoundBuffer b) {
  if (!Owned(b)) return;
  mixer::OutputLock lock;
  mixer::OutputMixer().Release(b);
  Device().buffers.erase(b);
}

bool WriteSoundBuffer(SoundBuffer b, uint32_t offset, const void* data, uint32_t size) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().Write(b, offset, data, size);
}

bool PlaySoundBuffer(SoundBuffer b, bool looping) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().Play(b, looping);
}

void StopSoundBuffer(SoundBuffer b) {
  if (!Owned(b)) return;
  mixer::OutputLock lock;
  mixer::OutputMixer().Stop(b);
}

bool SoundBufferPlaying(SoundBuffer b) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  const mixer::Voice* v = mixer::OutputMixer().Find(b);
  return v && v->playing;
}

uint32_t SoundBufferPosition(SoundBuffer b) {
  if (!Owned(b)) return 0;
  mixer::OutputLock lock;
  return mixer::OutputMixer().Position(b);
}

bool SetSoundBufferPosition(SoundBuffer b, uint32_t byteOffset) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().SetPosition(b, byteOffset);
}

uint32_t SoundBufferFrequency(SoundBuffer b) {
  if (!Owned(b)) return 0;
  mixer::OutputLock lock;
  const mixer::Voice* v = mixer::OutputMixer().Find(b);
  return v ? v->frequency : 0;
}

bool SetSoundBufferFrequency(SoundBuffer b, uint32_t hz) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().SetFrequency(b, hz);
}

bool SetSoundBufferVolume(SoundBuffer b, int hundredthsDb) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().SetVolume(b, hundredthsDb);
}

bool SetSoundBufferPan(SoundBuffer b, int hundredthsDb) {
  if (!Owned(b)) return false;
  mixer::OutputLock lock;
  return mixer::OutputMixer().SetPan(b, hundredthsDb);
}

// Plays a wave file on a voice outside the device's set, acquiring and releasing the output
// itself, so it works whether or not a device is open. It polls every 10 ms until the voice stops.
bool PlaySoundFileAndWait(const std::string& path) {
  WaveFileContent wave;
  WaveFormat format;
  if (!ReadWaveFile(path, wave) || !DecodeWaveFormat(wave.format.data(), wave.format.size(), format))
    return false;
  if (!mixer::AcquireOutput()) return false;
  int voice;
  {
    mixer::OutputLock lock;
    voice = mixer::OutputMixer().Create(format, static_cast<uint32_t>(wave.data.size()));
    mixer::OutputMixer().Write(voice, 0, wave.data.data(), static_cast<uint32_t>(wave.data.size()));
    mixer::OutputMixer().Play(voice, false);
  }
  // A handle of 0 means the voice was not created; the wait is skipped and false is returned.
  bool played = voice != 0;
  while (played) {
    SleepMs(10);
    // The lock is taken for each check only, so the output keeps mixing during the sleep.
    mixer::OutputLock lock;
    const mixer::Voice* v = mixer::OutputMixer().Find(voice);
    if (!v || !v->playing) break;
  }
  {
    mixer::OutputLock lock;
    mixer::OutputMixer().Release(voice);
  }
  mixer::ReleaseOutput();
  return played;
}

}  // namespace plat

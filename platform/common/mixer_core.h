// The software mixer both sound backends share: a set of voices, each a PCM
// buffer with its own rate, volume and pan, added into a stereo float stream.
// Not thread-safe: a backend that mixes on another thread holds its own lock
// around every call.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace plat::mixer {

// True for the formats the mixer plays: PCM, 1 or 2 channels, 8 or 16 bits,
// a rate within the buffer frequency limits and a matching block size.
bool PlayableFormat(const WaveFormat& f);

struct Voice {
  bool used = false;
  WaveFormat format;
  std::vector<uint8_t> pcm;
  uint32_t frames = 0;  // pcm.size() / blockAlign
  uint32_t frequency = 0;
  int volume = 0;
  int pan = 0;
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
  bool playing = false;
  bool looping = false;
  uint64_t position = 0;  // in frames, 32.32 fixed point
};

class Mixer {
 public:
  explicit Mixer(uint32_t outputRate) : outputRate_(outputRate) {}

  uint32_t OutputRate() const { return outputRate_; }
  // A new voice (handle > 0), or 0 when the format or size is refused.
  int Create(const WaveFormat& format, uint32_t bytes);
  void Release(int handle);
  void ReleaseAll();
  // The voice of a handle, or null for a bad one.
  Voice* Find(int handle);

  bool Write(int handle, uint32_t offset, const void* data, uint32_t size);
  bool Play(int handle, bool looping);
  void Stop(int handle);
  uint32_t Position(int handle);
  bool SetPosition(int handle, uint32_t byteOffset);
  bool SetFrequency(int handle, uint32_t hz);
  bool SetVolume(int handle, int hundredthsDb);
  bool SetPan(int handle, int hundredthsDb);

  // Adds `frames` stereo frames of every playing voice into `out`
  // (interleaved left/right, full scale ±1.0) and moves the voices on.
  void MixInto(float* out, uint32_t frames);
  int PlayingVoices() const;

 private:
  void UpdateGains(Voice& v);
  void MixVoice(Voice& v, float* out, uint32_t frames);

  uint32_t outputRate_;
  std::vector<Voice> voices_;
};

// Converts a float stream to signed 16-bit samples, clipping at full scale.
void ToSigned16(const float* in, int16_t* out, uint32_t samples);

}  // namespace plat::mixer

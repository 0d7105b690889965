/*
 * Keeps a table of voices and mixes them into one stereo float stream, indexed by handles that are
 * the slot number plus one. Create validates a PCM format and fills a new buffer with silence, and
 * Write then copies data into that buffer as a ring. Play, the setters and Position read or change
 * per-voice state through Find, which returns null for a freed or out-of-range handle. MixInto
 * resamples each playing voice with a 32.32 fixed-point cursor and adds it, scaled by cached left
 * and right gains, into the caller's buffer.
 */
#include "platform/common/mixer_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::mixer {
namespace {

// Hundredths of a decibel to a linear factor; the bottom of the range is
// silence, not just very quiet.
float Attenuation(int hundredthsDb) {
  if (hundredthsDb <= SoundVolumeSilent) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  // A factor of 10^(hundredths/2000), so -600 gives about 0.501, half the amplitude.
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

float SampleAt(const Voice& v, uint32_t frame, int channel) {
  const uint8_t* p = v.pcm.data() + static_cast<std::size_t>(frame) * v.format.blockAlign;
  // Unsigned 8-bit samples centre on 128; 16-bit samples are read as little-endian signed values.
  if (v.format.bitsPerSample == 8) return (static_cast<int>(p[channel]) - 128) / 128.0f;
  const int16_t s = static_cast<int16_t>(p[2 * channel] | (p[2 * channel + 1] << 8));
  return s / 32768.0f;
}

}  // namespace

bool PlayableFormat(const WaveFormat& f) {
  if (f.formatTag != WaveFormatPcm) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  if (f.samplesPerSec < SoundFrequencyMin || f.samplesPerSec > SoundFrequencyMax) return false;
  // For example, stereo 16-bit must have a blockAlign of 4.
  return f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

int Mixer::Create(const WaveFormat& format, uint32_t bytes) {
  // A zero result means refusal, because valid handles start at 1.
  if (!PlayableFormat(format) || bytes == 0 || bytes % format.blockAlign != 0) return 0;
  std::size_t slot = 0;
  while (slot < voices_.size() && voices_[slot].used) ++slot;
  if (slot == voices_.size()) voices_.emplace_back();
  Voice& v = voices_[slot];
  v = Voice{};
  v.used = true;
  v.format = format;
  v.format.extraSize = 0;
  // PCM silence: the middle value for unsigned 8-bit, zero for 16-bit.
  v.pcm.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0x00);
  v.frames = bytes / format.blockAlign;
  v.frequency = format.samplesPerSec;
  UpdateGains(v);
  return static_cast<int>(slot) + 1;
}

void Mixer::Release(int handle) {
  if (Voice* v = Find(handle)) *v = Voice{};
}

// This invalidates every handle, and numbering restarts at 1.
void Mixer::ReleaseAll() { voices_.clear(); }

Voice* Mixer::Find(int handle) {
  if (handle <= 0 || static_cast<std::size_t>(handle) > voices_.size()) return nullptr;
  Voice& v = voices_[static_cast<std::size_t>(handle) - 1];
  return v.used ? &v : nullptr;
}

bool Mixer::Write(int handle, uint32_t offset, const void* data, uint32_t size) {
  Voice* v = Find(handle);
  if (!v || data == nullptr || size > v->pcm.size()) return false;
  const std::size_t total = v->pcm.size();
  // The buffer is a ring: with 100 bytes, offset 90 and size 20, ten bytes go at the end and ten
  // at the start. Because size is at most the buffer size, the data wraps at most once.
  const std::size_t start = offset % total;
  const std::size_t first = std::min<std::size_t>(size, total - start);
  std::memcpy(v->pcm.data() + start, data, first);
  // When nothing wraps, this copies zero bytes.
  std::memcpy(v->pcm.data(), static_cast<const uint8_t*>(data) + first, size - first);
  return true;
}

bool Mixer::Play(int handle, bool looping) {
  Voice* v = Find(handle);
  if (!v) return false;
  v->playing = true;
  v->looping = looping;
  return true;
}

void Mixer::Stop(int handle) {
  if (Voice* v = Find(handle)) v->playing = false;
}

uint32_t Mixer::Position(int handle) {
  Voice* v = Find(handle);
  if (!v) return 0;
  // The fractional frame is dropped, so the result is always a whole number of frames.
  return static_cast<uint32_t>(v->position >> 32) * v->format.blockAlign;
}

bool Mixer::SetPosition(int handle, uint32_t byteOffset) {
  Voice* v = Find(handle);
  if (!v) return false;
  const uint32_t frame = byteOffset / v->format.blockAlign;
  // An offset past the end restarts the voice at frame 0, and the fraction is cleared.
  v->position = static_cast<uint64_t>(frame < v->frames ? frame : 0) << 32;
  return true;
}

bool Mixer::SetFrequency(int handle, uint32_t hz) {
  Voice* v = Find(handle);
  if (!v || hz < SoundFrequencyMin || hz > SoundFrequencyMax) return false;
  v->frequency = hz;
  return true;
}

bool Mixer::SetVolume(int handle, int hundredthsDb) {
  Voice* v = Find(handle);
  if (!v || hundredthsDb < SoundVolumeSilent || hundredthsDb > 0) return false;
  v->volume = hundredthsDb;
  UpdateGains(*v);
  return true;
}

bool Mixer::SetPan(int handle, int hundredthsDb) {
  Voice* v = Find(handle);
  if (!v || hundredthsDb < SoundPanLeft || hundredthsDb > SoundPanRight) return false;
  v->pan = hundredthsDb;
  UpdateGains(*v);
  return true;
}

// Pan attenuates the side away from it by its amount; the near side keeps
// the volume.
void Mixer::UpdateGains(Voice& v) {
  const float volume = Attenuation(v.volume);
  // A positive pan attenuates only the left side: pan 600 at full volume gives gainLeft of about
  // 0.5 and gainRight of 1.
  v.gainLeft = volume * Attenuation(v.pan > 0 ? -v.pan : 0);
  v.gainRight = volume * Attenuation(v.pan < 0 ? v.pan : 0);
}

int Mixer::PlayingVoices() const {
  int n = 0;
  for (const Voice& v : voices_) n += v.used && v.playing;
  return n;
}

void Mixer::MixInto(float* out, uint32_t frames) {
  for (Voice& v : voices_)
    if (v.used && v.playing) MixVoice(v, out, frames);
}

// Linear interpolation between neighbouring frames; at a voice's own rate the
// samples pass through unchanged.
void Mixer::MixVoice(Voice& v, float* out, uint32_t frames) {
  // The step is the source frames per output frame. For 22050 Hz into 44100 Hz it is 0x80000000,
  // so each source frame is used twice, with t at 0 and then 0.5.
  const uint64_t step = (static_cast<uint64_t>(v.frequency) << 32) / outputRate_;
  const uint64_t end = static_cast<uint64_t>(v.frames) << 32;
  const bool stereo = v.format.channels == 2;
  for (uint32_t i = 0; i < frames; ++i) {
    if (v.position >= end) {
      if (!v.looping) {
        v.playing = false;
        v.position = 0;
        return;
      }
      v.position %= end;
    }
    const uint32_t frame = static_cast<uint32_t>(v.position >> 32);
    const float t = static_cast<float>(v.position & 0xFFFFFFFFu) / 4294967296.0f;
    uint32_t next = frame + 1;
    // A looping voice interpolates across the join to frame 0, while a one-shot voice holds its
    // last frame.
    if (next >= v.frames) next = v.looping ? 0 : frame;
    const float l0 = SampleAt(v, frame, 0), l1 = SampleAt(v, next, 0);
    float left = l0 + (l1 - l0) * t;
    float right = left;
    if (stereo) {
      const float r0 = SampleAt(v, frame, 1), r1 = SampleAt(v, next, 1);
      right = r0 + (r1 - r0) * t;
    }
    // The result is added to out, so the caller must clear out before mixing.
    out[2 * i] += left * v.gainLeft;
    out[2 * i + 1] += right * v.gainRight;
    v.position += step;
  }
  // This check stops a voice that ended exactly at this block's end now, not on the next call.
  if (v.position >= end && !v.looping) {
    v.playing = false;
    v.position = 0;
  }
}

void ToSigned16(const float* in, int16_t* out, uint32_t samples) {
  for (uint32_t i = 0; i < samples; ++i) {
    const float s = std::nearbyint(in[i] * 32768.0f);
    // Full scale 1.0 scales to 32768, which is clamped to 32767.
    out[i] = static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
  }
}

}  // namespace plat::mixer

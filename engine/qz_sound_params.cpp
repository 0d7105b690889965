// Frequency, pan and volume of sound objects' mixes, and the timed echo.
#include <algorithm>
#include <cstdint>

#include "engine/qz_sound_internal.h"
#include "engine/qz_system.h"

namespace qzSound {
namespace {

using detail::ForMixes;
using detail::Object;

// Works in int64_t so that an int delta times 100 cannot overflow before clamping.
int64_t Clamp(int64_t v, int64_t lo, int64_t hi) { return std::clamp(v, lo, hi); }

// Each setter computes the new value from the object and the mix, and
// stores it in the mix's field and in its buffer.
template <class Field, class NewValue>
void Apply(int id, int n, Field SoundMix::*field, bool (*toBuffer)(plat::SoundBuffer, Field), NewValue value) {
  SoundObject* o = Object(id);
  if (!o) return;
  // Each chosen mix gets its own value, so the relative setters add to that mix's current setting.
  ForMixes(*o, n, [&](SoundMix& mix) {
    mix.*field = static_cast<Field>(value(*o, mix));
    toBuffer(mix.buffer, mix.*field);
  });
}
// Frequency values also see the object, for baseFrequency; pan and volume values see only the mix.
template <class NewValue>
void ApplyFrequency(int id, int n, NewValue value) {
  Apply(id, n, &SoundMix::frequency, plat::SetSoundBufferFrequency, value);
}
template <class NewValue>
void ApplyPan(int id, int n, NewValue value) {
  Apply(id, n, &SoundMix::pan, plat::SetSoundBufferPan, [&](SoundObject&, SoundMix& m) { return value(m); });
}
template <class NewValue>
void ApplyVolume(int id, int n, NewValue value) {
  Apply(id, n, &SoundMix::volume, plat::SetSoundBufferVolume, [&](SoundObject&, SoundMix& m) { return value(m); });
}

constexpr int64_t FreqMin = plat::SoundFrequencyMin, FreqMax = plat::SoundFrequencyMax;
constexpr int64_t PanMin = plat::SoundPanLeft, PanMax = plat::SoundPanRight;
// The top volume is 0, so every stored volume is an attenuation of 0 or below.
constexpr int64_t VolMin = plat::SoundVolumeSilent, VolMax = 0;

// Repeats the sound at falling volume, one repeat per period, through the
// mixes in turn; with panSpeed the repeats also bounce between the sides.
void EchoStep(int id, int periodMs, int count, int volumeStep, bool bouncePan, int panSpeed) {
  SoundObject* o = Object(id);
  // Runs only once StartPlay with n -2 has set echoStep to 1. A value of 0 means idle, and -1
  // means a single-mix object.
  if (!o || o->echoStep < 1 || count < 1) return;
  // Each call adds FrameDelta * 1000. When the total reaches periodMs, a repeat fires and the
  // timer restarts at 0, dropping any excess.
  o->echoTimer += FrameDelta * 1000;
  if (o->echoTimer < periodMs) return;
  o->echoTimer = 0;
  if (bouncePan) {
    // The pan moves by direction * FrameDelta * 100 * panSpeed and turns back at ±30. SetPan
    // scales this by 100, so the extremes are ±3000 before clamping.
    o->echoPan += o->echoPanDirection * FrameDelta * 100 * panSpeed;
    if (o->echoPan < -30) {
      o->echoPan = -30;
      o->echoPanDirection = -o->echoPanDirection;
    } else if (o->echoPan > 30) {
      o->echoPan = 30;
      o->echoPanDirection = -o->echoPanDirection;
    }
    SetPan(id, static_cast<int>(o->echoPan), -2);
  }
  // Repeat k plays k * volumeStep lower: step 2 with volumeStep 5 gives -10, stored as -1000. Both
  // setters use -2, the next mix, which is the one the play below starts.
  SetVolume(id, -(o->echoStep * volumeStep), -2);
  // n -3 plays the next mix in turn and advances it without restarting the echo, which only -2
  // does.
  if (o->echoLooping == 1) PlayLoop(id, -3);
  else Play(id, -3);
  o->echoStep += 1;
  // With count 3, repeats fire at steps 1, 2 and 3; step 4 returns echoStep to 0.
  if (o->echoStep > count) o->echoStep = 0;
}

}  // namespace

// The delta is in hundreds and added to each mix's current frequency, clamped to the device range.
void AddFrequency(int id, int delta, int n) {
  ApplyFrequency(id, n, [&](SoundObject&, SoundMix& m) {
    return Clamp(int64_t{m.frequency} + int64_t{delta} * 100, FreqMin, FreqMax);
  });
}
// The offset counts from the loaded frequency, not the current one: base 22050 with offset 10
// gives 23050.
void SetFrequency(int id, int offset, int n) {
  ApplyFrequency(id, n, [&](SoundObject& o, SoundMix&) {
    return Clamp(int64_t{o.baseFrequency} + int64_t{offset} * 100, FreqMin, FreqMax);
  });
}
void ResetFrequency(int id, int n) {
  ApplyFrequency(id, n, [](SoundObject& o, SoundMix&) { return int64_t{o.baseFrequency}; });
}

void AddPan(int id, int delta, int n) {
  ApplyPan(id, n, [&](SoundMix& m) { return Clamp(int64_t{m.pan} + int64_t{delta} * 100, PanMin, PanMax); });
}
// Absolute pan in hundreds: 5 gives 500, clamped to the two sides.
void SetPan(int id, int value, int n) {
  ApplyPan(id, n, [&](SoundMix&) { return Clamp(int64_t{value} * 100, PanMin, PanMax); });
}
void ResetPan(int id, int n) {
  ApplyPan(id, n, [](SoundMix&) { return 0; });
}
void PanLeft(int id, int n) {
  ApplyPan(id, n, [](SoundMix&) { return PanMin; });
}
void PanRight(int id, int n) {
  ApplyPan(id, n, [](SoundMix&) { return PanMax; });
}

void AddVolume(int id, int delta, int n) {
  ApplyVolume(id, n, [&](SoundMix& m) { return Clamp(int64_t{m.volume} + int64_t{delta} * 100, VolMin, VolMax); });
}
// Any value above 0 clamps to 0, full volume; -10 gives -1000.
void SetVolume(int id, int value, int n) {
  ApplyVolume(id, n, [&](SoundMix&) { return Clamp(int64_t{value} * 100, VolMin, VolMax); });
}
void ResetVolume(int id, int n) {
  ApplyVolume(id, n, [](SoundMix&) { return 0; });
}

// Each call advances the echo's timer by one frame, so it has to be called every frame for the
// repeats to come.
void Echo(int id, int periodMs, int count, int volumeStep) { EchoStep(id, periodMs, count, volumeStep, false, 0); }
void EchoPan(int id, int periodMs, int count, int volumeStep, int panSpeed) {
  EchoStep(id, periodMs, count, volumeStep, true, panSpeed);
}

}  // namespace qzSound

// Sound objects: loading a WAV file into 1 to 10 identical buffers ("mixes")
// that play in turn, so that a sound can overlap itself; playing, stopping
// and pausing them.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/qz_random.h"
#include "engine/qz_sound_internal.h"
#include "engine/qz_system.h"
#include "platform/files.h"

namespace qzSound {

namespace detail {

int TakeLoadId(const char* operation) {
  if (SoundReloading) return SoundLoadId;
  for (int id = 0; id < SoundObjectCount; ++id)
    if (!SoundObjectTable[id].inUse) return id;
  ErrorBox(operation, "オブジェクト数が多過ぎます");
  return -1;
}

int BeginWholeLoad(const char* operation, const char* name, int mixes, const char* nameTooLongUtf8) {
  if (!SoundReady) return -1;
  if (std::abs(mixes) > SoundMixMax) {
    ErrorBox(operation, "ミックス数が多過ぎます");
    return -1;
  }
  if (!SoundReloading && NameTooLong(name)) {
    ErrorBox(operation, nameTooLongUtf8);
    return -1;
  }
  return TakeLoadId(operation);
}

void SetUpMix(SoundObject& o, SoundMix& mix) {
  if (SoundReloading) {
    plat::SetSoundBufferVolume(mix.buffer, mix.volume);
    plat::SetSoundBufferFrequency(mix.buffer, mix.frequency);
    plat::SetSoundBufferPan(mix.buffer, mix.pan);
  } else {
    mix.frequency = plat::SoundBufferFrequency(mix.buffer);
    o.baseFrequency = mix.frequency;
    mix.volume = 0;
    mix.pan = 0;
  }
}

int FillObject(int id, int mixes, const std::vector<uint8_t>& formatBlock, const std::vector<uint8_t>& data,
               int fromPack, const char* name, const char* operation) {
  SoundObject& o = SoundObjectTable[id];
  // A reload replaces whatever buffers the object still has.
  ReleaseBuffers(o);
  o.mixCount = std::abs(mixes);
  o.echoStep = mixes > 1 ? 0 : -1;
  if (!SoundReloading) o.nextMix = 0;

  plat::WaveFormat format;
  const bool known = plat::DecodeWaveFormat(formatBlock.data(), formatBlock.size(), format);
  const uint32_t bytes = static_cast<uint32_t>(data.size());
  for (int m = 0; m < o.mixCount; ++m) {
    SoundMix& mix = o.mixes[m];
    mix.buffer = known ? plat::CreateSoundBuffer(format, bytes) : plat::NoSoundBuffer;
    if (mix.buffer == plat::NoSoundBuffer) {
      // Nothing of a failed load stays behind; a failed first load leaves the
      // id free.
      ReleaseBuffers(o);
      ErrorBox(operation, "サウンドバッファが生成できません");
      return -1;
    }
    plat::WriteSoundBuffer(mix.buffer, 0, data.data(), bytes);
    SetUpMix(o, mix);
  }
  o.inUse = 1;
  o.fromPack = fromPack;
  o.stream.dataSize = 0;
  if (!SoundReloading) std::strcpy(o.name, name);
  return id;
}

}  // namespace detail

using detail::ErrorBox;
using detail::Object;

int ReadWaveFile(const char* path, std::vector<uint8_t>& format, uint32_t& formatSize, std::vector<uint8_t>& data,
                 uint32_t& dataSize) {
  format.clear();
  data.clear();
  formatSize = 0;
  dataSize = 0;
  plat::WaveFileContent content;
  if (!plat::ReadWaveFile(path, content)) return 1;
  format = std::move(content.format);
  data = std::move(content.data);
  formatSize = static_cast<uint32_t>(format.size());
  dataSize = static_cast<uint32_t>(data.size());
  return 0;
}

int LoadObject(const char* name, int mixes) {
  static const char* const op = "qzSound::LoadObject";
  const int id = detail::BeginWholeLoad(op, name, mixes, "ファイル名またはリソース名が長すぎます");
  if (id < 0) return -1;
  std::vector<uint8_t> format, data;
  uint32_t formatSize, dataSize;
  const std::string path = std::string(qzSystem::GetAppFolder(0)) + name;
  if (ReadWaveFile(path.c_str(), format, formatSize, data, dataSize) != 0) {
    // The program carries no sounds of its own to fall back on, so a file
    // that cannot be read ends here.
    plat::ReportUnreadableFile(path);
    ErrorBox(op, "WAVEリソースが見つかりません");
    return -1;
  }
  return detail::FillObject(id, mixes, format, data, 0, name, op);
}

void FreeObject(int id) {
  SoundObject* o = Object(id);
  if (!o) return;
  o->inUse = 0;
  o->baseFrequency = 0;
  o->name[0] = '\0';
  o->fromPack = 0;
  o->stream.dataSize = 0;
  for (SoundMix& mix : o->mixes) {
    mix.volume = 0;
    mix.frequency = 0;
    mix.pan = 0;
  }
  detail::ReleaseBuffers(*o);
  o->mixCount = 1;
}

namespace {

// Restarts one mix from its beginning; a streamed object refills its buffer
// first and always plays it round, its own looping flag deciding when the
// sound ends.
void PlayMix(int id, SoundObject& o, int m, bool looping) {
  if (m < 0 || m >= o.mixCount) return;
  const plat::SoundBuffer b = o.mixes[m].buffer;
  plat::StopSoundBuffer(b);
  plat::SetSoundBufferPosition(b, 0);
  if (o.stream.dataSize == 0) {
    plat::PlaySoundBuffer(b, looping);
  } else {
    ResetStream(id);
    plat::PlaySoundBuffer(b, true);
  }
}

void StartPlay(int id, int n, bool looping) {
  SoundObject* o = Object(id);
  if (!o) return;
  if (n >= 0) {
    PlayMix(id, *o, n, looping);
  } else if (o->mixCount > 0) {
    if (n == -2 && o->echoStep >= 0) {
      ResetFrequency(id, -1);
      ResetPan(id, -1);
      ResetVolume(id, -1);
      o->echoStep = 1;
      o->echoTimer = 0;
      o->echoLooping = looping ? 1 : 0;
      o->echoPan = static_cast<float>(o->mixes[o->nextMix].pan);
      o->echoPanDirection = (qzRandom::Next() & 1) ? 1 : -1;
    }
    PlayMix(id, *o, o->nextMix, looping);
    o->nextMix = o->nextMix + 1 >= o->mixCount ? 0 : o->nextMix + 1;
  }
  o->looping = looping ? 1 : 0;
}

}  // namespace

void Play(int id, int n) { StartPlay(id, n, false); }
void PlayLoop(int id, int n) { StartPlay(id, n, true); }

void Stop(int id, int n) {
  SoundObject* o = Object(id);
  if (!o) return;
  if (n < 0 && o->echoStep >= 0) o->echoStep = 0;
  detail::ForMixes(*o, n < 0 ? -1 : n, [](SoundMix& mix) {
    plat::StopSoundBuffer(mix.buffer);
    plat::SetSoundBufferPosition(mix.buffer, 0);
  });
}

void TogglePause(int id, int n) {
  SoundObject* o = Object(id);
  if (!o) return;
  const bool looping = o->looping == 1;
  detail::ForMixes(*o, n < 0 ? -1 : n, [looping](SoundMix& mix) {
    if (plat::SoundBufferPlaying(mix.buffer)) {
      mix.pausePosition = plat::SoundBufferPosition(mix.buffer);
      plat::StopSoundBuffer(mix.buffer);
    } else {
      plat::SetSoundBufferPosition(mix.buffer, mix.pausePosition);
      plat::PlaySoundBuffer(mix.buffer, looping);
    }
  });
}

unsigned GetPlayPosition(int id) {
  // Also asked without a device: then there is no cursor to report.
  if (id < 0 || id >= SoundObjectCount || !SoundObjectTable[id].inUse) return 0;
  return plat::SoundBufferPosition(SoundObjectTable[id].mixes[0].buffer);
}

}  // namespace qzSound

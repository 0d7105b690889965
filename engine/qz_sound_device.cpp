// The sound device, the object table's start state, release and restore.
#include <cstring>
#include <string>

#include "engine/qz_sound_internal.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"

// The fixed table that ids index; an entry counts as an object only while its inUse is set.
SoundObject SoundObjectTable[SoundObjectCount];
// Set only by a successful Init. Release leaves it at 1, which lets Restore and PlaySystemSound
// run Init again after releasing.
int SoundReady;
// These flags are 1 only while the device or primary buffer exists, so Release frees only what
// Init created.
int SoundDevice;
int PrimaryBuffer;
// While 1, TakeLoadId hands out SoundLoadId instead of a free id, and loads keep the object's
// name, next mix and mix settings.
int SoundReloading;
int SoundLoadId;
// The pack that LoadPack and LoadStream open. ReloadAll points it at each stream's own pack before
// reloading that stream.
std::string SoundPackPath;

namespace qzSound {

namespace detail {

SoundObject* Object(int id) {
  if (!SoundReady || id < 0 || id >= SoundObjectCount) return nullptr;
  SoundObject& o = SoundObjectTable[id];
  return o.inUse ? &o : nullptr;
}

// Goes over every mix slot, not just mixCount, and skips empty ones, so a second call does
// nothing.
void ReleaseBuffers(SoundObject& o) {
  for (SoundMix& mix : o.mixes) {
    if (mix.buffer == plat::NoSoundBuffer) continue;
    plat::StopSoundBuffer(mix.buffer);
    plat::ReleaseSoundBuffer(mix.buffer);
    mix.buffer = plat::NoSoundBuffer;
  }
}

void ErrorBox(const char* operation, const char* messageUtf8) {
  qzSystem::Error(operation, qzText::Cp932(messageUtf8), 0);
}

bool NameTooLong(const char* name) { return std::strlen(name) > SoundNameMax; }

// A nonzero dataSize marks a stream. Its loop offset is rebuilt relative to the samples: dataStart
// 44 and loopStart 1044 give 1000.
void ReloadAll() {
  SoundReloading = 1;
  for (int id = 0; id < SoundObjectCount; ++id) {
    SoundObject& o = SoundObjectTable[id];
    if (!o.inUse) continue;
    SoundLoadId = id;
    if (o.stream.dataSize != 0) {
      SoundPackPath = o.stream.packPath;
      LoadStream(o.name, static_cast<int>(o.stream.loopStart - o.stream.dataStart));
    } else if (o.fromPack) {
      LoadPack(o.name, o.mixCount);
    } else {
      LoadObject(o.name, o.mixCount);
    }
  }
  SoundReloading = 0;
}

}  // namespace detail

int Init() {
  SoundDevice = 0;
  PrimaryBuffer = 0;
  // Without a device Init returns 0 with SoundReady at 0, so every load and per-id call does
  // nothing.
  if (!plat::CreateSoundDevice()) {
    SoundReady = 0;
    return 0;
  }
  SoundDevice = 1;
  if (!plat::SetSoundCooperation(plat::SoundCooperation::Priority))
    plat::SetSoundCooperation(plat::SoundCooperation::Normal);
  // A missing primary buffer does not make Init fail.
  PrimaryBuffer = plat::CreatePrimarySoundBuffer() ? 1 : 0;
  // Only the buffers are cleared; the other fields stay for ReloadAll to read back.
  for (SoundObject& o : SoundObjectTable)
    for (SoundMix& mix : o.mixes) mix.buffer = plat::NoSoundBuffer;
  SoundReloading = 0;
  SoundReady = 1;
  return 1;
}

// mixCount 1 and echoStep -1 are the values of an object without echo.
void ResetObjects() {
  for (SoundObject& o : SoundObjectTable) {
    o = SoundObject{};
    o.mixCount = 1;
    o.echoStep = -1;
  }
}

int Release() {
  if (!SoundReady) return 1;
  for (SoundObject& o : SoundObjectTable)
    if (o.inUse) detail::ReleaseBuffers(o);
  if (PrimaryBuffer) plat::ReleasePrimarySoundBuffer();
  if (SoundDevice) plat::ReleaseSoundDevice();
  PrimaryBuffer = 0;
  SoundDevice = 0;
  return 1;
}

void Restore() {
  if (!SoundReady) return;
  // Init starts from an empty table: buffers still held would be forgotten,
  // still allocated and perhaps still playing, beside their reloaded copies.
  Release();
  // If Init fails, SoundReady drops to 0 and every reload below returns -1 without touching the
  // table.
  Init();
  detail::ReloadAll();
}

void PlaySystemSound(const char* name) {
  if (!SoundReady) return;
  // The device is freed while the blocking system sound plays, then created again with every
  // object reloaded.
  Release();
  plat::PlaySoundFileAndWait(name);
  Restore();
}

}  // namespace qzSound

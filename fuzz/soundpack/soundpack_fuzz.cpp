// libFuzzer target: the sound pack reader. The input is the pack file; two
// names are looked up in it (the second one after skipping the first's
// entry when both are there) and loaded as sound objects.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/qz_sound.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "sound_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::StartSoundWithPack(data, size);
  for (const char* name : {"A.WAV", "b.wav"}) {
    const int id = qzSound::LoadPack(name, 2);
    if (id >= 0) qzSound::Play(id, 0);
  }
  plat::headless::AdvanceMs(20);
  plat::headless::PumpAudio();
  qzSound::Release();
  return 0;
}

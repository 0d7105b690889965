// The sound side for targets whose input is a sound pack: started as the
// screen set-up starts it, on a fresh headless backend, with the input as
// its pack file. The scratch folder is the working folder, so that whatever
// the engine writes beside a failed load stays in there.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/qz_sound.h"
#include "platform/headless.h"
#include "scratch_folder.h"

namespace fuzzing {

inline void StartSoundWithPack(const uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  PutFile("SOUND.PAK", data, size);
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(ScratchFolder());
  qzSound::Init();
  qzSound::ResetObjects();
  qzSound::SetPackFile("SOUND.PAK");
}

}  // namespace fuzzing

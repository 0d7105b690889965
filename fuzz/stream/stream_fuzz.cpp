// libFuzzer target: a streamed sound. The input is the sound pack; its entry
// A.WAV is opened as a stream and played for ten seconds with the
// per-frame refill, looping or not, with a rewind on the way, and with the
// pack cut short behind the stream's back, since every refill opens it
// again. The input's last bytes choose the loop offset, the frame length and
// which of these happen. The stream's positions stay inside its entry and
// its buffer throughout.
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/qz_sound.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "scratch_folder.h"
#include "sound_pack.h"
#include "tail_byte.h"

namespace {

using fuzzing::TailByte;

constexpr int kPlayMs = 10000;

void CheckPositions(const SoundStream& s) {
  if (s.dataSize == 0) return;
  const uint64_t end = uint64_t{s.dataStart} + s.dataSize;
  if (s.consumed > s.dataSize || s.readPos < s.dataStart || s.readPos > end) std::abort();
  if (s.loopStart < s.dataStart || s.loopStart >= end) std::abort();
  if (s.writePos >= s.bufferBytes || s.halfBytes * 2 != s.bufferBytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::StartSoundWithPack(data, size);
  const int loopOffset =
      static_cast<int>(uint32_t{TailByte(data, size, 0)} | uint32_t{TailByte(data, size, 1)} << 8 |
                       uint32_t{TailByte(data, size, 2)} << 16 | uint32_t{TailByte(data, size, 3)} << 24);
  const uint8_t choice = TailByte(data, size, 4);
  const int id = qzSound::LoadStream("A.WAV", loopOffset);
  if (id >= 0) {
    const SoundStream& s = SoundObjectTable[id].stream;
    CheckPositions(s);
    if (choice & 1) {
      qzSound::PlayLoop(id, -1);
    } else {
      qzSound::Play(id, -1);
    }
    // From a 60 Hz frame to a slow one of a fifth of a second.
    const int frameMs = 16 + (choice >> 5) * 26;
    for (int t = 0; t < kPlayMs && s.dataSize != 0; t += frameMs) {
      plat::headless::AdvanceMs(frameMs);
      plat::headless::PumpAudio();
      qzSound::Streaming();
      CheckPositions(s);
      if (t < 3000 && t + frameMs >= 3000 && (choice & 2)) qzSound::ResetStream(id);
      if (t < 6000 && t + frameMs >= 6000 && (choice & 4)) {
        if (::truncate((fuzzing::ScratchFolder() + "SOUND.PAK").c_str(), static_cast<off_t>(size / 2)) != 0)
          std::abort();
      }
    }
  }
  qzSound::Release();
  plat::headless::ClearBoxes();
  return 0;
}

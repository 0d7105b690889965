// libFuzzer target: the Standard MIDI File reader on arbitrary bytes. A song
// it accepts has at least one track and a length within the bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/common/midi_smf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::midi::SongInfo info;
  if (plat::midi::ParseSong(data, size, info)) {
    if (info.tracks < 1 || info.format < 0 || info.format > 2) std::abort();
    if (info.lengthMicros < 0 || info.lengthMicros > plat::midi::MaxSongMicros) std::abort();
  }
  return 0;
}

// libFuzzer target: the replay file. Whatever the file holds, the record's
// tilt becomes the leading decimal number of its first 64,999 bytes as the C
// library reads one, held to the int range; no other record changes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/replay_file.h"
#include "library_reading.h"
#include "player/player_state.h"
#include "scratch_folder.h"

namespace {

bool Prepare() {
  fuzzing::EnterScratchFolder();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("Replay.dat", data, size);
  // The first, a middle and the last record; the index comes from the input.
  const int index = size ? (data[0] % 3 == 0 ? 0 : data[0] % 3 == 1 ? 777 : ReplayCapacity - 1) : 0;
  ReplayIndex = index;
  ReplayBuffer[index].tilt = -12345;
  const int neighbour = index == 0 ? 1 : index - 1;
  ReplayBuffer[neighbour].tilt = 4242;
  Replay_LoadRecord();
  if (ReplayBuffer[index].tilt != fuzzing::LibraryReading(data, size, 64999)) std::abort();
  if (ReplayBuffer[neighbour].tilt != 4242 || ReplayIndex != index) std::abort();
  return 0;
}

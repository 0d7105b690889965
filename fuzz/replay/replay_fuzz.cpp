// libFuzzer target: the replay file. Whatever the file holds, the record's
// tilt becomes the leading decimal number of its first 64,999 bytes as the C
// library reads one, held to the int range; no other record changes.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/replay_file.h"
#include "player/player_state.h"
#include "scratch_folder.h"

namespace {

int LibraryReading(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size < 64999 ? size : 64999);
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool Prepare() {
  if (::chdir(fuzzing::ScratchFolder().c_str()) != 0) std::abort();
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
  if (ReplayBuffer[index].tilt != LibraryReading(data, size)) std::abort();
  if (ReplayBuffer[neighbour].tilt != 4242 || ReplayIndex != index) std::abort();
  return 0;
}

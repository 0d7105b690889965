// libFuzzer target: the high-score file. Whatever the file holds, the score
// read is the leading decimal number of its first 255 bytes as the C
// library reads one, taken into the status line's range of 0 to 999,999,999.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/game_state.h"
#include "game/high_score.h"
#include "library_reading.h"
#include "scratch_folder.h"

namespace {

bool Prepare() {
  fuzzing::EnterScratchFolder();
  if (::mkdir("SCORE", 0755) != 0) std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("SCORE/score.dat", data, size);
  const int reading = std::clamp(fuzzing::LibraryReading(data, size, 255), 0, 999999999);
  // At start-up the file's score replaces the one in memory; at a new game
  // it only ever raises it.
  HiScore = -12345;
  HiScore_LoadAtStart();
  if (HiScore != reading) std::abort();
  HiScore = 0;
  HiScore_Load();
  if (HiScore != reading) std::abort();
  return 0;
}

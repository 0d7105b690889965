// libFuzzer target: the engine's one-number file. Whatever the file holds,
// the number read is the leading decimal number of the file where it fits an
// int, and 0 where the file starts with no number; written back and read
// again, it stays the same.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/qz_system.h"
#include "library_reading.h"
#include "platform/headless.h"
#include "scratch_folder.h"

namespace {

bool Prepare() {
  fuzzing::EnterScratchFolder();
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(fuzzing::ScratchFolder());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("VALUE.DAT", data, size);
  const int value = qzSystem::ReadIntFile("VALUE.DAT");
  // A number that does not fit an int (held to the range by the library's
  // reading) may read as anything, but the same on every read.
  const int reading = fuzzing::LibraryReading(data, size, size);
  if (reading != INT_MAX && reading != INT_MIN && value != reading) std::abort();
  if (qzSystem::ReadIntFile("VALUE.DAT") != value) std::abort();
  qzSystem::WriteIntFile("VALUE.DAT", value);
  if (qzSystem::LoadValue("VALUE.DAT") != value) std::abort();
  return 0;
}

// libFuzzer target: the multimedia command reader on the headless sequencer.
// The input is a run of command lines sent one after another, with time
// passing between them; the first byte sizes the answer buffer. Songs named
// A.MID (a real song) and B.MID (no song) lie in the working folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/midi.h"
#include "platform/window.h"
#include "scratch_folder.h"

namespace {

// One quarter note at 120 beats a minute, then the end of the track.
const uint8_t kSong[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,  'M',  'T',  'r', 'k',
                         0,   0,   0,   12,  0, 0x90, 60, 100, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
const uint8_t kNoSong[] = {'n', 'o', ' ', 's', 'o', 'n', 'g'};

bool Prepare() {
  fuzzing::PutFile("A.MID", kSong, sizeof kSong);
  fuzzing::PutFile("B.MID", kNoSong, sizeof kNoSong);
  fuzzing::EnterScratchFolder();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  if (size == 0) return 0;
  plat::headless::ResetAll();
  const std::size_t answerSize = data[0] % 40;
  std::vector<char> answer(answerSize + 1, '\x7f');
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  std::size_t start = 0;
  while (start <= length) {
    const char* end = static_cast<const char*>(std::memchr(text + start, '\n', length - start));
    const std::size_t stop = end ? static_cast<std::size_t>(end - text) : length;
    const std::string command(text + start, stop - start);
    std::memset(answer.data(), 0x7f, answer.size());
    plat::MciSendString(command.c_str(), answerSize ? answer.data() : nullptr, answerSize);
    // The answer is always an ended string within the size given, and
    // nothing is written past it.
    if (answer[answerSize] != '\x7f') std::abort();
    if (answerSize && std::memchr(answer.data(), 0, answerSize) == nullptr) std::abort();
    plat::headless::AdvanceMs(50);
    plat::Message m;
    while (plat::PeekMessage(m)) {
    }
    start = stop + 1;
  }
  plat::MciSendString("close midi", nullptr, 0);
  return 0;
}

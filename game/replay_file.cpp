// Single replay records as decimal text in a 64,999-byte file.
#include "game/replay_file.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/decimal_text.h"
#include "platform/files.h"
#include "player/player_state.h"

namespace {

constexpr const char* kPath = "Replay.dat";
constexpr size_t kBufferSize = 65000;
constexpr size_t kFileSize = 64999;

// A float position as an int, truncated toward zero and held to the int
// range, so that any recorded value formats as a number.
int WholePixels(float v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

void Replay_SaveRecord() {
  static char buffer[kBufferSize];
  for (char& c : buffer) c = 0;
  if (ReplayIndex < 0 || ReplayIndex >= ReplayCapacity) return;
  const ReplayFrame& r = ReplayBuffer[ReplayIndex];
  // Each number is written over the one before, so the file keeps the last.
  std::snprintf(buffer, kBufferSize, "%d", r.tilt);
  std::snprintf(buffer, kBufferSize, "%d", WholePixels(r.x));
  std::snprintf(buffer, kBufferSize, "%d", WholePixels(r.y));
  std::FILE* f = std::fopen(kPath, "wb");
  if (!f) return;
  bool written = std::fwrite(buffer, 1, kFileSize, f) == kFileSize;
  written = std::fclose(f) == 0 && written;
  // A record counts as saved only once the whole file is out.
  if (written) ReplayIndex += 1;
}

void Replay_LoadRecord() {
  std::FILE* f = plat::OpenRegularFile(kPath);
  if (!f) return;
  if (ReplayIndex >= 0 && ReplayIndex < ReplayCapacity) {
    static char buffer[kBufferSize];
    for (char& c : buffer) c = 0;
    size_t n = std::fread(buffer, 1, kFileSize, f);
    if (std::ferror(f) == 0) {
      buffer[n] = 0;
      ReplayBuffer[ReplayIndex].tilt = DecimalText_LeadingInt(buffer, n);
    }
  }
  std::fclose(f);
}

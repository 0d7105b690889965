// The high score as decimal text in a 255-byte file.
#include "game/high_score.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/qz_system.h"
#include "game/decimal_text.h"
#include "game/game_state.h"

namespace {

constexpr const char* kFolder = "SCORE";
constexpr const char* kPath = "SCORE/score.dat";
constexpr const char* kTempPath = "SCORE/score.dat.tmp";
constexpr size_t kFileSize = 255;

// The save runs as the program quits, when no box can be shown: the player
// learns of a lost score from the terminal and the log.
void ReportSaveFailure(const char* path, int error) {
  std::fprintf(stderr, "HiScore_Save: the high score was not saved: %s: %s\n", path, std::strerror(error));
  qzSystem::Log("HiScore_Save: the high score was not saved: %s: %s", path, std::strerror(error));
}

}  // namespace

void HiScore_Save() {
  char buffer[256] = {};
  std::snprintf(buffer, sizeof buffer, "%d", HiScore);
  // A fresh install has no SCORE folder; without it no score could ever be kept.
  if (::mkdir(kFolder, 0755) != 0 && errno != EEXIST) return ReportSaveFailure(kFolder, errno);
  // Write beside the old file and swap, so that a failed write keeps the old
  // score.
  std::FILE* f = std::fopen(kTempPath, "wb");
  if (!f) return ReportSaveFailure(kTempPath, errno);
  bool ok = std::fwrite(buffer, 1, kFileSize, f) == kFileSize;
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    const int error = errno;
    std::remove(kTempPath);
    return ReportSaveFailure(kTempPath, error);
  }
  if (std::rename(kTempPath, kPath) != 0) {
    const int error = errno;
    std::remove(kTempPath);
    ReportSaveFailure(kPath, error);
  }
}

namespace {

// The number at the start of the file; false when it cannot be read.
bool ReadScoreFile(int& value) {
  std::FILE* f = std::fopen(kPath, "rb");
  if (!f) return false;
  char buffer[kFileSize] = {};
  size_t n = std::fread(buffer, 1, kFileSize, f);
  // A directory in the file's place opens but cannot be read: as unreadable,
  // it leaves the score as it was.
  bool readFailed = std::ferror(f) != 0;
  std::fclose(f);
  if (readFailed) return false;
  value = DecimalText_LeadingInt(buffer, n);
  return true;
}

}  // namespace

void HiScore_LoadAtStart() {
  int value = 0;
  if (ReadScoreFile(value)) HiScore = value;
}

void HiScore_Load() {
  int value = 0;
  if (ReadScoreFile(value) && value > HiScore) HiScore = value;
}

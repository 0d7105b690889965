// The high score as decimal text in a 255-byte file.
#include "game/high_score.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/decimal_text.h"
#include "game/game_state.h"
#include "platform/files.h"

namespace {

constexpr const char* kFolder = "SCORE";
constexpr const char* kPath = "SCORE/score.dat";
constexpr const char* kTempPath = "SCORE/score.dat.tmp";
constexpr size_t kFileSize = 255;
// The status line has room for nine digits.
constexpr int kHighestScore = 999999999;

enum class ScoreFile { Missing, Unreadable, Read };

struct ScoreRead {
  ScoreFile state = ScoreFile::Missing;
  int value = 0;
  int error = 0;  // why an unreadable file could not be read
};

// The number at the start of the file, taken into the range a score can have.
ScoreRead ReadScoreFile() {
  std::FILE* f = plat::OpenRegularFile(kPath);
  if (!f) {
    // A missing SCORE folder, or a file in its place, holds no score either.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {ScoreFile::Unreadable, 0, errno};
  }
  char buffer[kFileSize] = {};
  const size_t n = std::fread(buffer, 1, kFileSize, f);
  const int error = std::ferror(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(f);
  if (error != 0) return {ScoreFile::Unreadable, 0, error};
  return {ScoreFile::Read, std::clamp(DecimalText_LeadingInt(buffer, n), 0, kHighestScore), 0};
}

// The save runs as the program quits, when no box can be shown: the player
// learns of a lost score from the terminal.
void ReportSaveFailure(const char* path, int error) {
  std::fprintf(stderr, "HiScore_Save: the high score was not saved: %s: %s\n", path, std::strerror(error));
}

// Makes the rename itself last through a power cut.
bool SyncFolder() {
  const int fd = ::open(kFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace

int HiScoreLoaded;

void HiScore_Save() {
  if (!HiScoreLoaded) return;
  // A fresh install has no SCORE folder; without it no score could ever be kept.
  if (::mkdir(kFolder, 0755) != 0 && errno != EEXIST) return ReportSaveFailure(kFolder, errno);
  // Another copy of the game may have saved a higher score since this one
  // read the file, and a file this copy cannot read may hold any score: the
  // save never lowers the one and never replaces the other.
  const ScoreRead file = ReadScoreFile();
  if (file.state == ScoreFile::Unreadable) {
    std::fprintf(stderr, "HiScore_Save: %s cannot be read and is left as it is: %s\n", kPath,
                 file.error == EINVAL ? "not a regular file" : std::strerror(file.error));
    return;
  }
  const int score = file.state == ScoreFile::Read ? std::max(HiScore, file.value) : HiScore;
  char buffer[256] = {};
  std::snprintf(buffer, sizeof buffer, "%d", score);
  // Write beside the old file and swap, so that a failed write keeps the old
  // score.
  // A named pipe in its place fails at once instead of waiting for a reader.
  std::FILE* f = plat::CreateRegularFile(kTempPath);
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
    return ReportSaveFailure(kPath, error);
  }
  // The score is in the file by now; only its lasting through a power cut
  // is in doubt.
  if (!SyncFolder())
    std::fprintf(stderr, "HiScore_Save: the high score was saved, but %s could not be synced: %s\n", kFolder,
                 std::strerror(errno));
}

void HiScore_LoadAtStart() {
  const ScoreRead file = ReadScoreFile();
  if (file.state == ScoreFile::Read) HiScore = file.value;
  HiScoreLoaded = 1;
}

void HiScore_Load() {
  const ScoreRead file = ReadScoreFile();
  if (file.state == ScoreFile::Read && file.value > HiScore) HiScore = file.value;
}

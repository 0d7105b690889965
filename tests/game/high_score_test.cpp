// The high-score file under the working directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/game_state.h"
#include "game/high_score.h"

namespace fs = std::filesystem;

// A folder that cannot be synced is rare (some network and special file
// systems): this program's own fsync stands in for the system's and fails
// for folders while asked to.
namespace {
bool gFolderSyncFails = false;
}
extern "C" int fsync(int fd) {
  struct stat st{};
  if (gFolderSyncFails && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

class HighScoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("zv-score-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    // As the game starts: the start-up read finds no file yet.
    HiScoreLoaded = 0;
    HiScore_LoadAtStart();
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  void WriteScoreFile(const std::string& bytes) {
    fs::create_directories("SCORE");
    std::ofstream("SCORE/score.dat", std::ios::binary) << bytes;
  }
  fs::path old_, dir_;
};

// The leading number as the library reads it, taken into 0 to 999,999,999:
// the status line has room for nine digits.
TEST_F(HighScoreFile, ReadsTheLeadingNumberIntoTheScoreRange) {
  struct Case {
    std::string content;
    int expected;
  };
  const Case cases[] = {
      {std::string("750") + std::string(252, '\0'), 750},
      {"  \t1234abc", 1234},
      {"-5", 0},
      {"  \t-1234abc", 0},
      {"+42", 42},
      {"abc123", 0},
      {"", 0},
      {"98", 98},  // shorter than the full 255 bytes
      {"999999999", 999999999},
      {"1000000000", 999999999},
      {"99999999999999999999", 999999999},
      {"-99999999999999999999", 0},
      {"2147483648", 999999999},
      {"-2147483648", 0},
  };
  for (const Case& c : cases) {
    WriteScoreFile(c.content);
    HiScore = 500;
    HiScore_LoadAtStart();
    EXPECT_EQ(HiScore, c.expected) << "file \"" << c.content.c_str() << "\"";
  }
}

// The start-up read takes the file's score as it is; a new game's reload
// keeps a higher score reached in this run, which the file does not hold yet.
TEST_F(HighScoreFile, NewGameReloadNeverLowersTheScore) {
  struct Case {
    int inMemory;
    const char* file;
    int afterReload;
  };
  const Case cases[] = {
      {500, "351750", 351750},  {351750, "500", 351750}, {351750, "351750", 351750},
      {0, "-7", 0},             {80000, "", 80000},      {80000, "99999999999", 999999999},
  };
  for (const Case& c : cases) {
    WriteScoreFile(c.file);
    HiScore = c.inMemory;
    HiScore_Load();
    EXPECT_EQ(HiScore, c.afterReload) << "memory " << c.inMemory << ", file \"" << c.file << "\"";
  }
}

TEST_F(HighScoreFile, MissingOrUnreadableFileKeepsTheScore) {
  for (void (*load)() : {HiScore_LoadAtStart, HiScore_Load}) {
    fs::remove_all("SCORE");
    HiScore = 500;
    load();
    EXPECT_EQ(HiScore, 500) << "no file";
    fs::create_directories("SCORE/score.dat");  // a directory in its place
    load();
    EXPECT_EQ(HiScore, 500);
  }
}

TEST_F(HighScoreFile, SavesExactly255BytesAndCreatesTheFolder) {
  ASSERT_FALSE(fs::exists("SCORE"));
  for (int score : {123456789, 999999999, 0}) {
    fs::remove_all("SCORE");
    HiScore = score;
    HiScore_Save();
    ASSERT_TRUE(fs::exists("SCORE/score.dat"));
    EXPECT_EQ(fs::file_size("SCORE/score.dat"), 255u);
    std::ifstream in("SCORE/score.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text = std::to_string(score);
    EXPECT_EQ(bytes.substr(0, text.size()), text);
    EXPECT_EQ(bytes.find_first_not_of('\0', text.size()), std::string::npos);
    HiScore = 1;
    HiScore_LoadAtStart();
    EXPECT_EQ(HiScore, score) << "round trip";
  }
  EXPECT_FALSE(fs::exists("SCORE/score.dat.tmp"));
}

TEST_F(HighScoreFile, FailedSaveKeepsTheOldFile) {
  HiScore = 4321;
  HiScore_Save();
  // The temporary file's name is taken by a directory: the write fails.
  fs::create_directories("SCORE/score.dat.tmp");
  HiScore = 9999;
  HiScore_Save();
  HiScore = 0;
  HiScore_Load();
  EXPECT_EQ(HiScore, 4321);
}

// Before the start-up read the score in memory is not the game's: a close
// that comes then (while a start-up error box waits, or the display breaks)
// must neither create a file below the start value nor touch an old one.
TEST_F(HighScoreFile, NothingIsWrittenBeforeTheStartUpRead) {
  struct Case {
    const char* file;  // nullptr: no file yet
    int inMemory;
    const char* afterRead;  // what the save after the start-up read leaves
  };
  const Case cases[] = {
      {nullptr, 0, "0"},
      {"351750", 0, "351750"},
      {"300", 500, "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    fs::remove_all("SCORE");
    if (c.file) WriteScoreFile(c.file);
    HiScoreLoaded = 0;
    HiScore = c.inMemory;
    HiScore_Save();
    if (c.file) {
      std::ifstream in("SCORE/score.dat", std::ios::binary);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), c.file);
    } else {
      EXPECT_FALSE(fs::exists("SCORE/score.dat"));
    }
    // Once read, the score is the game's and the save works as always.
    HiScore_LoadAtStart();
    HiScore_Save();
    HiScore = -1;
    HiScore_LoadAtStart();
    EXPECT_EQ(std::to_string(HiScore), c.afterRead);
  }
}

TEST_F(HighScoreFile, SaveWithTheFolderNameTakenDoesNothing) {
  std::ofstream("SCORE") << "a file, not a folder";
  HiScore = 5;
  HiScore_Save();
  EXPECT_TRUE(fs::is_regular_file("SCORE"));
}

TEST_F(HighScoreFile, HostileFilesNeverCrash) {
  std::mt19937 gen(7);
  std::string random(4096, '\0');
  for (char& c : random) c = static_cast<char>(gen());
  WriteScoreFile(random);
  HiScore_Load();  // any value; it must simply read
  WriteScoreFile(std::string(10 * 1024 * 1024, '7'));
  HiScore_Load();
  EXPECT_EQ(HiScore, 999999999) << "only the first 255 bytes count, and they saturate";
}

// Each way the save can fail names the file and the reason on standard error
// (and nowhere else: no log file appears); a save that works says nothing.
TEST_F(HighScoreFile, EveryFailedSaveSaysSoOnStandardError) {
  struct Case {
    const char* what;
    void (*prepare)();
    const char* named;  // the file the message names; nullptr: the save works
  } cases[] = {
      {"SCORE is a file", [] { std::ofstream("SCORE") << "x"; }, "SCORE/score.dat.tmp: Not a directory"},
      {"score.dat is a folder", [] { fs::create_directories("SCORE/score.dat"); },
       "SCORE/score.dat cannot be read and is left as it is: Is a directory"},
      {"the temporary file is a folder", [] { fs::create_directories("SCORE/score.dat.tmp"); },
       "SCORE/score.dat.tmp: Is a directory"},
      {"the temporary file is a named pipe",
       [] {
         fs::create_directories("SCORE");
         ::mkfifo("SCORE/score.dat.tmp", 0644);
       },
       "SCORE/score.dat.tmp: "},
      {"nothing in the way", [] {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("SCORE");
    c.prepare();
    HiScore = 77;
    ::testing::internal::CaptureStderr();
    HiScore_Save();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists("DEBUG.TXT"));
    if (!c.named) {
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    EXPECT_NE(err.find("HiScore_Save: "), std::string::npos) << err;
  }
}

// When only the folder's sync fails, the score is in the file: the message
// says so instead of calling it lost.
TEST_F(HighScoreFile, AFolderThatCannotBeSyncedStillKeepsTheScore) {
  HiScore = 4321;
  gFolderSyncFails = true;
  ::testing::internal::CaptureStderr();
  HiScore_Save();
  const std::string err = ::testing::internal::GetCapturedStderr();
  gFolderSyncFails = false;
  std::ifstream in("SCORE/score.dat", std::ios::binary);
  std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "4321" + std::string(251, '\0'));
  EXPECT_EQ(err, "HiScore_Save: the high score was saved, but SCORE could not be synced: Invalid argument\n");
}

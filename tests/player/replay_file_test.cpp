// Single replay records in Replay.dat under the working directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/replay_file.h"
#include "player/player_state.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test runs in its own new directory under the temp path, named from the process id and the
// test's name, so a Replay.dat left by one test never reaches another.
class ReplayFile : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("zv-replay-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears a directory left behind by an earlier run with the same process id and test name, so
    // every test starts with no Replay.dat.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    // Every test works on record 10, since the save and load act on the record at ReplayIndex.
    ReplayIndex = 10;
  }
  void TearDown() override {
    // The working directory is moved back before the removal, so the directory being deleted is
    // not the current one.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

}  // namespace

// Tilt, x and y are written one over the other into the same place, so the
// file holds y, as whole pixels, and whatever of a longer x is left after it.
TEST_F(ReplayFile, SavesTheRecordsLastNumberIn64999Bytes) {
  // head is the record's expected leading bytes; every byte after them up to 64999 must be zero.
  // In the first case, x 370.75 as whole pixels is "370", and y 5.9 writes "5" and a terminator
  // over its first two bytes, leaving x's "0".
  struct Case {
    ReplayFrame record;
    std::string head;
  } cases[] = {
      {{4, 370.75f, 5.9f}, std::string("5\0" "0", 3)},
      {{3, 12.0f, -250.5f}, "-250"},
      {{0, -7.0f, 1e20f}, "2147483647"},
      {{0, 0.0f, -1e20f}, "-2147483648"},
      {{6, 0.0f, std::nanf("")}, "0"},
  };
  // The index is set back to 10 for each case because every successful save moves it on by one.
  for (const Case& c : cases) {
    ReplayIndex = 10;
    ReplayBuffer[10] = c.record;
    Replay_SaveRecord();
    EXPECT_EQ(ReplayIndex, 11);
    std::string file = ReadAll("Replay.dat");
    // The file has the same length whatever the record holds.
    ASSERT_EQ(file.size(), 64999u);
    std::string expected = c.head + std::string(64999 - c.head.size(), '\0');
    EXPECT_TRUE(file == expected) << "record head " << c.head;
  }
}

// Loading reads a leading integer into tilt. Leading spaces are skipped, trailing text is ignored,
// text with no number gives 0, and values out of range stop at INT_MAX or INT_MIN. That includes
// 70000 sevens, which is longer than a saved file.
TEST_F(ReplayFile, LoadsTheLeadingNumberIntoTheTiltWithoutAdvancing) {
  struct Case {
    std::string content;
    int tilt;
  } cases[] = {
      {"520", 520},          {"  -42xyz", -42},   {"abc", 0},
      {"", 0},               {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
      {std::string(70000, '7'), INT_MAX},
  };
  for (const Case& c : cases) {
    std::ofstream("Replay.dat", std::ios::binary) << c.content;
    // Tilt 99 and x 1.5 are markers: a load changes only the tilt and leaves the index alone.
    ReplayBuffer[10] = {99, 1.5f, 2.5f};
    Replay_LoadRecord();
    EXPECT_EQ(ReplayBuffer[10].tilt, c.tilt) << c.content.substr(0, 20);
    EXPECT_EQ(ReplayBuffer[10].x, 1.5f);
    EXPECT_EQ(ReplayIndex, 10);
  }
}

// The round trip turns y into the tilt: 444.9 is saved as "444", and loading "444" gives tilt 444.
TEST_F(ReplayFile, ARecordSavedAndLoadedBackGivesItsYAsTheTilt) {
  ReplayBuffer[10] = {2, 333.0f, 444.9f};
  Replay_SaveRecord();
  ReplayIndex = 10;
  Replay_LoadRecord();
  EXPECT_EQ(ReplayBuffer[10].tilt, 444);
}

TEST_F(ReplayFile, NothingHappensPastTheBufferOrWithoutAFile) {
  ReplayBuffer[10] = {1, 2.0f, 3.0f};
  Replay_LoadRecord();  // no file
  EXPECT_EQ(ReplayBuffer[10].tilt, 1);

  ReplayIndex = ReplayCapacity;
  Replay_SaveRecord();
  // With the index at ReplayCapacity, a save does nothing and does not even create the file.
  EXPECT_FALSE(fs::exists("Replay.dat"));
  EXPECT_EQ(ReplayIndex, ReplayCapacity);
  std::ofstream("Replay.dat", std::ios::binary) << "5";
  Replay_LoadRecord();
  EXPECT_EQ(ReplayIndex, ReplayCapacity);

  // A directory in the file's place can be neither written nor read.
  fs::remove("Replay.dat");
  // A directory named Replay.dat makes opening it fail for both writing and reading.
  fs::create_directory("Replay.dat");
  ReplayIndex = 10;
  Replay_SaveRecord();
  EXPECT_EQ(ReplayIndex, 10) << "a record that could not be written is not counted as saved";
  Replay_LoadRecord();
  EXPECT_EQ(ReplayBuffer[10].tilt, 1);
}

// Files that come from outside the program: whatever lies in a file's place
// (a named pipe, a folder, another copy's newer save) must neither hang the
// game nor lose the high score.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/high_score.h"
#include "game/ship_picture.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using namespace std::chrono_literals;

// The engine up on the headless backend, with the program folder and the
// working folder both a fresh folder of this test's own.
class OutsideFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Inside the program's own working folder, one folder a test.
    old_ = fs::current_path();
    dir_ = old_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    for (const char* sub : {"IMAGE", "SOUND", "MIDI", "SCORE"}) fs::create_directories(dir_ / sub);
    hl::ResetAll();
    hl::SetExecutableFolder(dir_.string() + "/");
    qzSystem::InitGlobals();
    QuitDone = 0;
    ASSERT_EQ(qzDraw::Screen(800, 600, 2), 1);
    hl::ClearBoxes();
  }
  void TearDown() override {
    qzSound::StopMidi();
    qzSound::Release();
    qzDraw::Release();
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  fs::path old_, dir_;
};

// Runs `load` and says whether it came back within a few seconds. A load
// that waits in open() on the pipe is set free by opening the pipe's other
// end, so that a failing test ends instead of hanging.
bool ReturnsPromptly(const fs::path& pipe, const std::function<void()>& load) {
  std::future<void> done = std::async(std::launch::async, load);
  if (done.wait_for(5s) == std::future_status::ready) return true;
  while (done.wait_for(100ms) != std::future_status::ready) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return false;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(OutsideFiles, ANamedPipeInAFilesPlaceFailsAtOnceThroughTheUsualPath) {
  struct Case {
    const char* what;
    const char* file;  // under the program folder
    std::function<void()> load;
    bool box;  // pictures and sounds show their box; a song stays silent
  };
  const std::vector<Case> cases = {
      {"picture", "IMAGE/PIPE.BMP", [] { EXPECT_EQ(qzDraw::LoadObject("IMAGE/PIPE.BMP", 1), 0); }, true},
      {"ship picture", "IMAGE/MYME1.BMP", [] { ShipPicture_Load(ShipPictureFile); }, true},
      {"sound", "SOUND/PIPE.WAV", [] { EXPECT_EQ(qzSound::LoadObject("SOUND/PIPE.WAV", 1), -1); }, true},
      {"song", "MIDI/PIPE.MID", [] { qzSound::PlayMidi("MIDI/PIPE.MID", 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pipe = dir_ / c.file;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    hl::ClearBoxes();
    ::testing::internal::CaptureStderr();
    const bool prompt = ReturnsPromptly(pipe, c.load);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompt) << "the load waited on the pipe";
    EXPECT_NE(errors.find("cannot read file: " + pipe.string()), std::string::npos) << errors;
    EXPECT_EQ(hl::Boxes().size(), c.box ? 1u : 0u);
    EXPECT_FALSE(fs::exists(dir_ / "DEBUG.TXT"));
  }
  EXPECT_EQ(hl::MidiSongPath(), "") << "no song is open";
}

// A score file that is there but cannot be read may hold any score: the
// start-up read keeps the score it has, and the quit's save leaves the file
// as it is and says so. (Tests run as root, who reads any file whatever its
// mode; a pipe and a folder are what root cannot read.)
TEST_F(OutsideFiles, AnUnreadableScoreFileIsNeverReplaced) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    bool (*stillThere)(const fs::path&);
  };
  const Case cases[] = {
      {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       [](const fs::path& p) { return fs::is_fifo(p); }},
      {"folder",
       [](const fs::path& p) {
         fs::create_directories(p);
         std::ofstream(p / "inside") << "kept";
       },
       [](const fs::path& p) { return fs::is_directory(p) && ReadAll(p / "inside") == "kept"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path score = dir_ / "SCORE/score.dat";
    fs::remove_all(score);
    c.make(score);
    HiScore = 500;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ReturnsPromptly(score, [] {
      HiScore_LoadAtStart();
      HiScore_Load();
    }));
    EXPECT_EQ(HiScore, 500);
    HiScore = 2649120;
    EXPECT_TRUE(ReturnsPromptly(score, HiScore_Save));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.stillThere(score));
    EXPECT_FALSE(fs::exists(dir_ / "SCORE/score.dat.tmp"));
    EXPECT_NE(errors.find("SCORE/score.dat cannot be read and is left as it is"), std::string::npos) << errors;
  }
}

// Two copies run from one folder: each read the file at its start, and the
// one that quits last must not write its lower score over the other's.
TEST_F(OutsideFiles, ASaveNeverLowersTheScoreAnotherCopySaved) {
  struct Case {
    const char* savedByOther;  // what the other copy left in the file meanwhile
    int ours;                  // this copy's high score at its quit
    const char* afterSave;
  };
  const Case cases[] = {
      {"5745400", 2649120, "5745400"},
      {"2649120", 5745400, "5745400"},
      {"99999999999999999999", 100, "999999999"},
      {"-5", 100, "100"},
      {"not a number", 100, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedByOther);
    std::ofstream("SCORE/score.dat", std::ios::binary | std::ios::trunc) << "500";
    HiScore_LoadAtStart();
    ASSERT_EQ(HiScore, 500);
    std::ofstream("SCORE/score.dat", std::ios::binary | std::ios::trunc) << c.savedByOther;
    HiScore = c.ours;
    HiScore_Save();
    const std::string file = ReadAll("SCORE/score.dat");
    EXPECT_EQ(file.size(), 255u);
    EXPECT_EQ(file.substr(0, file.find('\0')), c.afterSave);
  }
}

}  // namespace

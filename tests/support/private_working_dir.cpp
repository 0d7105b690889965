// Every test case runs in a fresh, empty working folder of its own: the game
// writes its high score under the working directory, so a case that saves one
// must not hand it to the cases after it in the same program, nor to test
// programs running side by side. The program as a whole also runs in a fresh
// folder, for what runs outside any case (suite set-ups, global objects).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A new empty folder under the temporary folder; the program stops when none
// can be made, since a case run in a shared folder proves nothing.
fs::path MakeFreshFolder(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("cannot make a working folder for the tests");
    std::abort();
  }
  return pattern;
}

void Enter(const fs::path& folder) {
  std::error_code failed;
  fs::current_path(folder, failed);
  if (failed) {
    std::fprintf(stderr, "cannot enter %s: %s\n", folder.c_str(), failed.message().c_str());
    std::abort();
  }
}

void Remove(const fs::path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

class PrivateWorkingDirs : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    started_ = fs::current_path();
    program_ = MakeFreshFolder("zv-test");
    Enter(program_);
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    case_ = MakeFreshFolder("zv-case");
    Enter(case_);
  }
  // Also after a case that changed the working folder itself.
  void OnTestEnd(const ::testing::TestInfo&) override {
    Enter(program_);
    Remove(case_);
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    Enter(started_);
    Remove(program_);
  }

 private:
  fs::path started_, program_, case_;
};

[[maybe_unused]] const bool kPrivateWorkingDirs = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateWorkingDirs);
  return true;
}();

}  // namespace

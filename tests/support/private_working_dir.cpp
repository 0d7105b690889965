// Every test program runs in a fresh folder of its own: the game writes its
// high score under the working directory, and test programs run side by
// side must neither read each other's file nor leave one behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PrivateWorkingDir : public ::testing::Environment {
 public:
  void SetUp() override {
    old_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zv-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

 private:
  fs::path old_, dir_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateWorkingDir =
    ::testing::AddGlobalTestEnvironment(new PrivateWorkingDir);

}  // namespace

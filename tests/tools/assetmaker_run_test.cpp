// Runs the maker itself: it must give the same bytes on every run, and refuse
// a broken table instead of writing half a set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "asset_files.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

class AssetMakerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the process id and test name so concurrent runs and separate tests
    // get their own; removing it first clears what an aborted run left.
    scratch_ = fs::path(::testing::TempDir()) /
               ("zv-assetmaker-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  int Run(const fs::path& table, const fs::path& out) {
    // Runs the maker as "maker" "table" "out", sending its error output to stderr.txt in the
    // scratch folder for the tests to read.
    const std::string command = std::string("\"") + ZV_ASSETMAKER + "\" \"" + table.string() + "\" \"" +
                                out.string() + "\" 2>" + (scratch_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // The maker's exit code, or −1 when it did not exit normally, e.g. on a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path scratch_;
};

}  // namespace

TEST_F(AssetMakerRun, WritesTheSameBytesAsTheBuildDid) {
  const fs::path out = scratch_ / "out";
  // The project's own table, written into a fresh folder.
  ASSERT_EQ(Run(fs::path(ZV_SOURCE_DIR) / "tools/assetmaker/assets.tsv", out), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path relative = fs::relative(entry.path(), out);
    // Each file made here must match byte for byte the file at the same relative path under
    // BinDir.
    EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(BinDir() / relative)) << relative << " differs";
  }
  // 161 pictures, the two ship pictures again at the root, 2 sounds, 8 tunes.
  EXPECT_EQ(files, 161 + 2 + 2 + 8);
}

TEST_F(AssetMakerRun, RejectsABrokenTableNamingItsLine) {
  const fs::path table = scratch_ / "broken.tsv";
  std::ofstream(table) << "stem\twidth\theight\trole\tcells\thue\tstyle\troot\n"
                       << "SZAK1\t60\t60\tenemy\t1x1\t100\tfighter\tno\n"
                       << "VAL1\t250\t16\tbullet\t16x1\t330\tpulse\tno\n";  // 250 is not 16 cells wide
  EXPECT_NE(Run(table, scratch_ / "out"), 0);
  std::ifstream err(scratch_ / "stderr.txt");
  const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("broken.tsv:3"), std::string::npos) << message;
  // The output folder must not exist at all, so the maker read the whole table before creating
  // anything.
  EXPECT_FALSE(fs::exists(scratch_ / "out")) << "nothing written from a table it cannot read whole";
}

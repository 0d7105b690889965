// Program folder, one-integer files, boxes, system queries and the error box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/qz_system.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace fs = std::filesystem;
namespace hl = plat::headless;

class SystemUtils : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::ResetAll();
    qzSystem::InitGlobals();
    // A folder unique to this process, with Game set as the executable folder. TearDown removes
    // the whole tree.
    dir_ = fs::temp_directory_path() / ("zv-utils-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Game");
    hl::SetExecutableFolder((dir_ / "Game").string() + "/");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SystemUtils, AppFolderEndsInASlashAndIgnoresAnEmptyRedirect) {
  std::string folder = qzSystem::GetAppFolder(0);
  EXPECT_EQ(folder, (dir_ / "Game").string() + "/");
  // With only the executable folder set up, argument 1 yields the same path as 0.
  EXPECT_EQ(std::string(qzSystem::GetAppFolder(1)), folder);
}

TEST_F(SystemUtils, OneIntegerFilesRoundTripAndDefaultToZero) {
  // Names resolve inside the app folder. The file holds just the decimal text.
  qzSystem::WriteIntFile("value.txt", -4711);
  EXPECT_EQ(qzSystem::ReadIntFile("value.txt"), -4711);
  std::ifstream in(dir_ / "Game" / "value.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "-4711") << "no line end";
  // A missing file reads as 0, and so does a file whose text is no number.
  EXPECT_EQ(qzSystem::LoadValue("missing.txt"), 0);
  std::ofstream(dir_ / "Game" / "junk.txt") << "no number";
  EXPECT_EQ(qzSystem::ReadIntFile("junk.txt"), 0);
}

TEST_F(SystemUtils, ErrorBoxTextIsCutToItsBuffer) {
  std::string longMessage(400, 'x');
  // A 400-character message is cut so the box text, "operation : " prefix included, is 255
  // characters. Error returns 0 and beeps once.
  EXPECT_EQ(qzSystem::Error("qzDraw::LoadObject", longMessage.c_str(), 0), 0);
  ASSERT_EQ(hl::Boxes().size(), 1u);
  EXPECT_EQ(hl::Boxes()[0].text.size(), 255u);
  EXPECT_EQ(hl::Boxes()[0].text.rfind("qzDraw::LoadObject : xxx", 0), 0u);
  EXPECT_EQ(hl::BeepCount(), 1);
  EXPECT_EQ(MessageBoxOpen, 0) << "the error box is not a message box";
}

TEST_F(SystemUtils, MessageBoxShowsTheCursorAndResetsTheFrameTime) {
  CursorShown = 0;
  FrameDelta = 2;
  // The text is formatted printf-style with CRLF appended. The call sets CursorShown, shows the
  // cursor and zeroes FrameDelta.
  qzSystem::MessageBox("%d apples", 3);
  ASSERT_EQ(hl::Boxes().size(), 1u);
  EXPECT_EQ(hl::Boxes()[0].text, "3 apples\r\n");
  EXPECT_EQ(hl::Boxes()[0].caption, plat::Utf8ToCp932("メッセージ"));
  EXPECT_EQ(CursorShown, 1);
  EXPECT_TRUE(hl::CursorVisible());
  EXPECT_EQ(FrameDelta, 0.0f);
  // SetBoxAnswer scripts the headless box's reply. AskYesNo turns No into 0 and Yes into 1.
  hl::SetBoxAnswer(plat::AnswerNo);
  EXPECT_EQ(qzSystem::AskYesNo("sure?"), 0);
  EXPECT_EQ(hl::Boxes()[1].flags, 0x24u);
  hl::SetBoxAnswer(plat::AnswerYes);
  EXPECT_EQ(qzSystem::AskYesNo("sure?"), 1);
}

TEST_F(SystemUtils, ColorDepthCheckPassesInFullScreenWithoutABox) {
  // In full screen the colour-depth check passes even with an empty message and shows no box.
  FullScreen = 1;
  EXPECT_EQ(qzSystem::CheckColorDepth(""), 1);
  EXPECT_TRUE(hl::Boxes().empty());
  EXPECT_EQ(qzSystem::IsWindowed(), 0);
}

TEST_F(SystemUtils, DateGivesTheWeekdayAsOneWideCharacter) {
  hl::SetCalendarTime(1700000000 + 3 * 86400 / 2);  // 2023-11-16, a Thursday in UTC
  // Forces UTC so that local time gives the expected date.
  setenv("TZ", "UTC", 1);
  tzset();
  int y, m, d;
  char weekday[8] = {};
  qzSystem::GetDate(&y, &m, &d, weekday);
  EXPECT_EQ(y, 2023);
  EXPECT_EQ(m, 11);
  EXPECT_EQ(d, 16);
  EXPECT_STREQ(weekday, plat::Utf8ToCp932("木").c_str());
  // The weekday is one double-byte CP932 character followed by the terminator.
  EXPECT_EQ(std::strlen(weekday), 2u);
}

TEST_F(SystemUtils, KeyReleasesAreCounted) {
  // CountKey leaves the count alone; only CountedKeyReleases changes it.
  qzSystem::CountKey('Q');
  EXPECT_EQ(qzSystem::GetKeyCount(), 0);
  CountedKeyReleases += 2;
  EXPECT_EQ(qzSystem::GetKeyCount(), 2);
  EXPECT_EQ(qzSystem::GetWindowsVersion(), -1);
}

TEST_F(SystemUtils, FilesAreFoundIgnoringCase) {
  fs::create_directories(dir_ / "Game" / "image");
  std::ofstream(dir_ / "Game" / "image" / "Boss11.bmp") << "x";
  // Every path part matches whatever its case, and the spelling on disk comes back. The result is
  // empty when nothing matches.
  std::string found = plat::ResolvePath((dir_ / "Game").string() + "/IMAGE/BOSS11.BMP");
  EXPECT_EQ(found, (dir_ / "Game" / "image" / "Boss11.bmp").string());
  EXPECT_EQ(plat::ResolvePath((dir_ / "Game").string() + "/IMAGE/NONE.BMP"), "");
  std::FILE* f = plat::OpenFile((dir_ / "Game").string() + "\\IMAGE\\boss11.BMP", "rb");
  ASSERT_NE(f, nullptr) << "backslashes are separators";
  std::fclose(f);
}

TEST(Encoding, ShiftJisRoundTripAndLeadBytes) {
  std::string sjis = plat::Utf8ToCp932("エラー発生");
  // Five Japanese characters give ten bytes, two per character in CP932.
  EXPECT_EQ(sjis.size(), 10u);
  EXPECT_TRUE(plat::IsCp932LeadByte(static_cast<unsigned char>(sjis[0])));
  EXPECT_FALSE(plat::IsCp932LeadByte('A'));
  EXPECT_EQ(plat::Cp932ToUtf8(sjis), "エラー発生");
  EXPECT_EQ(plat::Cp932ToUtf8("plain"), "plain");
}

// Small system operations: program folder, cursor clip, input method,
// message boxes, one-integer files and system queries.
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/window.h"

// Kept in step by ClipCursorRect and UnclipCursor and read back by IsCursorClipped.
int CursorClipped;
char CommandLineCopy[CommandLineCapacity];

namespace {

// Rebuilt on every GetAppFolder call, so the pointer it returns holds only until the next call.
std::string gAppFolder;
std::string gDataFolder;
std::string gProgramFolderName;  // last folder name of the program's path, with '/'
constexpr size_t kTextBuffer = 256;

std::string FormatBounded(const char* format, va_list args) {
  char buf[kTextBuffer];
  // vsnprintf cuts the text at 255 bytes plus the terminator.
  std::vsnprintf(buf, sizeof buf, format, args);
  return buf;
}

void ShowCursorIfHidden() {
  if (CursorShown == 0) {
    plat::ShowCursor(true);
    CursorShown = 1;
  }
}

// Shows the cursor, keeps MessageBoxOpen set while the box blocks, and resets the frame timer
// after the box closes.
int ShowBox(const std::string& text, unsigned flags) {
  qzDraw::FlipToGDISurface();
  ShowCursorIfHidden();
  MessageBoxOpen = 1;
  int answer = plat::ShowMessageBox(qzText::Cp932("メッセージ"), text.c_str(), flags);
  MessageBoxOpen = 0;
  qzSystem::ResetFrameTime();
  return answer;
}

}  // namespace

namespace qzSystem {

const char* GetAppFolder(int redirect) {
  gAppFolder = plat::ExecutableFolder();
  if (redirect != 0 && !gDataFolder.empty()) {
    // The data folder followed by the name of the program's own folder.
    size_t last = gAppFolder.size() >= 2 ? gAppFolder.rfind('/', gAppFolder.size() - 2) : std::string::npos;
    // Without an earlier slash, the name kept from a previous call is used; it is empty at first.
    if (last != std::string::npos) gProgramFolderName = gAppFolder.substr(last + 1);
    gAppFolder = gDataFolder + "/" + gProgramFolderName;
  }
  return gAppFolder.c_str();
}

void ClipCursorRect(int left, int top, int right, int bottom) {
  plat::ClipCursor(left, top, right, bottom);
  CursorClipped = 1;
}

void ClipCursorToScreen() {
  // Full screen clips to the screen; windowed mode clips to the window's area at WindowX, WindowY.
  if (FullScreen) ClipCursorRect(0, 0, ScreenWidth, ScreenHeight);
  else ClipCursorRect(WindowX, WindowY, WindowX + ScreenWidth, WindowY + ScreenHeight);
}

void UnclipCursor() {
  plat::UnclipCursor();
  CursorClipped = 0;
}

int IsCursorClipped() { return CursorClipped; }
void EnableIme(int on) { plat::EnableTextInput(on != 0); }
// The back buffer is always 16-bit; the desktop the platform shows it on may
// differ, which is what the callers ask about.
int GetColorDepth() { return qzDraw::DesktopDepth(); }

void MessageBox(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatBounded(format, args);
  va_end(args);
  // Both boxes append CRLF to the bounded text.
  ShowBox(text + "\r\n", plat::BoxOk | plat::BoxIconExclamation | plat::BoxSystemModal);
}

int AskYesNo(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatBounded(format, args);
  va_end(args);
  // Only a yes answer gives 1; any other answer gives 0.
  return ShowBox(text + "\r\n", plat::BoxYesNo | plat::BoxIconQuestion) == plat::AnswerYes ? 1 : 0;
}

// x and y are window-relative; adding the window position turns them into screen coordinates.
void MoveCursor(int x, int y) { plat::SetCursorPosition(x + WindowX, y + WindowY); }

void WriteIntFile(const char* name, int value) {
  // The name is appended straight to the redirected folder, with no separator added; a file that
  // cannot be opened is skipped without notice.
  std::string path = std::string(GetAppFolder(1)) + name;
  std::FILE* f = plat::OpenFile(path, "w");
  if (!f) return;
  std::fprintf(f, "%d", value);
  std::fclose(f);
}

int ReadIntFile(const char* name) {
  // A missing or empty file reads as 0 rather than whatever was in memory.
  int value = 0;
  std::string path = std::string(GetAppFolder(1)) + name;
  std::FILE* f = plat::OpenFile(path, "r");
  if (!f) return value;
  if (std::fscanf(f, "%d", &value) != 1) value = 0;
  std::fclose(f);
  return value;
}

void SaveValue(const char* name, int value) { WriteIntFile(name, value); }
int LoadValue(const char* name) { return ReadIntFile(name); }

void LoadDataFolder(const char* name) {
  // The settings file lives in the system folder; here that is /etc.
  std::string path = std::string("/etc/") + name;
  std::FILE* f = plat::OpenRegularFile(path);
  // The old data folder is cleared first, so a missing file turns the redirect off.
  gDataFolder.clear();
  if (!f) return;
  char line[kTextBuffer];
  // Only the first line counts: one trailing newline and one trailing slash or backslash are
  // removed, so /srv/data/ becomes /srv/data.
  if (std::fgets(line, sizeof line, f)) {
    std::string s = line;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    gDataFolder = s;
  }
  std::fclose(f);
}

int CheckColorDepth(const char* settingsName) {
  int level = 0;
  // level indexes kColours for the depth and the entry above it: 16 gives level 2, naming 256 and
  // 65536 colours.
  if (DisplayDepth == 8) level = 1;
  else if (DisplayDepth == 16) level = 2;
  else if (DisplayDepth == 24 || DisplayDepth == 32) level = 3;
  // Other depths, full screen, and a desktop at least as deep as DisplayDepth all pass with 1.
  if (level == 0) return 1;
  if (!IsWindowed() || GetColorDepth() >= DisplayDepth) return 1;
  static const char* const kColours[] = {"16", "256", "65536", "1670万"};
  std::string format = std::string(qzText::Cp932("　ウィンドウ状態で実行しようとしていますが、")) +
                       qzText::Cp932("画面が%s色以下に設定されています。\n") +
                       qzText::Cp932("正しく動作させるには、%s色以上に設定するか、") +
                       qzText::Cp932("フルスクリーンで実行させて下さい。");
  char text[kTextBuffer];
  std::snprintf(text, sizeof text, format.c_str(), qzText::Cp932(kColours[level - 1]),
                qzText::Cp932(kColours[level]));
  MessageBox("%s", text);
  const char* question = nullptr;
  // An empty name asks nothing and quits; "*" switches to full screen for this run only; any other
  // name also writes 1 to that file.
  if (settingsName[0] == '\0') question = nullptr;
  else if (std::strcmp(settingsName, "*") == 0) question = qzText::Cp932("フルスクリーンに切り換えますか？");
  else question = qzText::Cp932("フルスクリーンに設定し直しますか？");
  if (question && AskYesNo("%s", question)) {
    if (std::strcmp(settingsName, "*") != 0) WriteIntFile(settingsName, 1);
    FullScreen = 1;
    return 1;
  }
  // Declining, or having no question to ask, ends in Quit and a result of 0.
  Quit();
  return 0;
}

const char* GetCommandLine() { return CommandLineCopy; }

void GetDate(int* year, int* month, int* day, char* weekday) {
  std::tm t = plat::LocalTime();
  *year = t.tm_year + 1900;
  *month = t.tm_mon + 1;
  *day = t.tm_mday;
  static const char* const kDays[] = {"日", "月", "火", "水", "木", "金", "土"};
  // weekday receives one kanji as two CP932 bytes plus a terminator, so it needs room for three
  // bytes.
  std::strcpy(weekday, qzText::Cp932(kDays[t.tm_wday]));
}

void GetTime(int* hour, int* minute, int* second) {
  std::tm t = plat::LocalTime();
  *hour = t.tm_hour;
  *minute = t.tm_min;
  *second = t.tm_sec;
}

// There is no Windows version here: the "any other platform" answer.
int GetWindowsVersion() { return -1; }

uint32_t GetFreeMemory() {
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long size = sysconf(_SC_PAGESIZE);
  // A failed sysconf gives 0; more than 4 GiB saturates at 0xFFFFFFFF.
  if (pages < 0 || size < 0) return 0;
  unsigned long long bytes = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size);
  return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

uint32_t GetDiskFree(char) {
  // Drive letters do not exist; the program's own file system answers. The
  // result saturates instead of wrapping past 4 GiB.
  struct statvfs st;
  if (statvfs(GetAppFolder(0), &st) != 0) return 0;
  unsigned long long bytes = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
  return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

void CountKey(int virtualKey) {
  // Picks the key whose releases are counted and restarts the count that GetKeyCount reports.
  CountedKey = virtualKey;
  CountedKeyReleases = 0;
}
int GetKeyCount() { return CountedKeyReleases; }
int IsWindowed() { return FullScreen == 0 ? 1 : 0; }

}  // namespace qzSystem

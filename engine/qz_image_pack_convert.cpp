// Building an image pack from the BMP files of a folder.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_image_pack.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/bmp.h"
#include "platform/files.h"

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string InProgramFolder(const std::string& name) { return std::string(qzSystem::GetAppFolder(0)) + name; }

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The BMP files of a folder, matched without regard to case as the
// desktop's file search matches "*.BMP", in name order.
std::vector<std::string> BitmapFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::string real = plat::ResolvePath(folder.empty() ? "." : folder);
  DIR* dir = real.empty() ? nullptr : ::opendir(real.c_str());
  if (!dir) return names;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.size() < 4 || ::strcasecmp(name.c_str() + name.size() - 4, ".bmp") != 0) continue;
    struct stat st;
    if (::stat((real + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

void Put16(std::FILE* f, uint32_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

// A colour as a pack pixel: black stays 0; any other colour keeps the top
// five bits of each channel, and one too dark for that becomes blue 1 so
// that it does not turn transparent.
uint16_t PackPixel(uint32_t rgb) {
  if ((rgb & 0xFFFFFF) == 0) return 0;
  const uint32_t r = (rgb >> 19) & 31, g = (rgb >> 11) & 31;
  uint32_t b = (rgb >> 3) & 31;
  if (r == 0 && g == 0 && b == 0) b = 1;
  return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

}  // namespace

namespace qzDraw {

void SetPackFile(const char* name) { PackPath = std::string(qzSystem::GetAppFolder(0)) + name; }

int Convert(const char* packFile, const char* folder, int deleteFirst) {
  if (qzSystem::GetColorDepth() <= 16)
    return qzSystem::Error("qzDraw::Convert", qzText::Cp932("画面をフルカラーにして下さい"), 0);
  if (deleteFirst != 0) {
    const std::string pack = plat::ResolvePath(InProgramFolder(packFile));
    if (!pack.empty()) std::remove(pack.c_str());
  }
  const std::string folderName = folder;
  for (const std::string& found : BitmapFiles(folderName.empty() ? InProgramFolder("") : InProgramFolder(folderName))) {
    const std::string name = UpperAscii(folderName.empty() ? found : folderName + "\\" + found);
    ConvertObject(packFile, name.c_str());
  }
  return 1;
}

void ConvertObject(const char* packFile, const char* bitmapName) {
  const int number = LoadObject(bitmapName, 1);
  if (number == 0) return;
  // The colours are taken at full depth from the picture itself: the pack
  // keeps five bits a channel, more than a 16-bit surface holds of green's
  // neighbours and of the darkest colours.
  plat::Bitmap picture;
  FileHandle pack(plat::OpenFile(InProgramFolder(packFile), "ab"), &std::fclose);
  if (pack && plat::LoadBmpFile(InProgramFolder(bitmapName), picture)) {
    std::FILE* f = pack.get();
    Put16(f, static_cast<uint32_t>(picture.width));
    Put16(f, static_cast<uint32_t>(picture.height));
    std::string entryName = bitmapName;
    const size_t slash = entryName.find_last_of('\\');
    if (slash != std::string::npos) entryName = entryName.substr(slash + 1);
    std::fwrite(entryName.c_str(), 1, entryName.size() + 1, f);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) Put16(f, PackPixel(picture.At(x, y)));
  }
  ReleaseObject(number);
}

}  // namespace qzDraw

// Pictures out of the image pack: the lookup by name, and the load into a
// new or an existing sprite object.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_image_pack.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/encoding.h"
#include "platform/files.h"

std::string PackPath;

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int kBlitAttempts = 10;

int Fail(const char* operation, const char* messageUtf8) {
  return qzSystem::Error(operation, qzText::Cp932(messageUtf8), 0);
}

// Upper case as the desktop's ANSI upper-casing does it for Shift-JIS: ASCII
// letters only, never the trail byte of a double-byte glyph.
std::string UpperCased(const char* name) {
  std::string s(name);
  for (size_t i = 0; i < s.size(); ++i) {
    if (plat::IsCp932LeadByte(static_cast<unsigned char>(s[i]))) {
      ++i;
    } else if (s[i] >= 'a' && s[i] <= 'z') {
      s[i] = static_cast<char>(s[i] - 'a' + 'A');
    }
  }
  return s;
}

bool ReadU16(std::FILE* f, uint16_t* v) {
  uint8_t b[2];
  if (std::fread(b, 1, 2, f) != 2) return false;
  *v = static_cast<uint16_t>(b[0] | (b[1] << 8));
  return true;
}

// An entry's name, read up to its zero byte; false at the end of the file or
// when no zero byte comes within the longest name an entry may hold.
bool ReadEntryName(std::FILE* f, std::string* name) {
  name->clear();
  for (int n = 0; n <= PackNameMax; ++n) {
    const int c = std::fgetc(f);
    if (c == EOF) return false;
    if (c == 0) return true;
    name->push_back(static_cast<char>(c));
  }
  return false;
}

struct PackEntry {
  FileHandle file{nullptr, &std::fclose};  // stands at the entry's first pixel
  uint16_t width = 0, height = 0;
  std::string name;  // the request, upper-cased
};

// Finds the first entry of the name; reports the failure and returns false.
bool Lookup(const char* operation, const char* request, PackEntry* entry) {
  entry->file.reset(plat::OpenFile(PackPath, "rb"));
  if (PackPath.empty() || !entry->file) {
    if (!PackPath.empty()) plat::ReportUnreadableFile(PackPath);
    Fail(operation, "パックファイル名が指定されていません");
    return false;
  }
  entry->name = UpperCased(request);
  std::FILE* f = entry->file.get();
  std::string name;
  while (ReadU16(f, &entry->width) && ReadU16(f, &entry->height) && ReadEntryName(f, &name)) {
    const long pixelBytes = static_cast<long>(entry->width) * entry->height * 2;
    if (name == entry->name) {
      // A head whose pixels the file does not hold, or a picture larger than
      // any the display takes, cannot be loaded.
      const long start = std::ftell(f);
      const bool complete = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) - start >= pixelBytes &&
                            std::fseek(f, start, SEEK_SET) == 0;
      const bool sane = entry->width > 0 && entry->height > 0 &&
                        int64_t{entry->width} * entry->height <= plat::MaxBitmapPixels;
      if (complete && sane) return true;
      break;
    }
    if (std::fseek(f, pixelBytes, SEEK_CUR) != 0) break;
  }
  entry->file.reset();
  plat::ReportUnreadableFile(PackPath);
  Fail(operation, "BMPファイルを読み込めません");
  return false;
}

// Reads the entry's pixels into a fresh work object in the display's layout
// and copies them onto the target's surface; releases the work object.
bool FillTarget(const char* operation, PackEntry& entry, SpriteObject& target) {
  const int work = qzDraw::CreateObject(entry.width, entry.height, 2);
  if (work == 0) return false;
  plat::Surface* workSurface = SpriteObjectTable[work].surface;
  plat::LockedSurface lock;
  if (plat::LockSurface(workSurface, &lock) != plat::DisplayResult::Ok) {
    qzDraw::ReleaseObject(work);
    return false;
  }
  const PixelFormatInfo& f = PixelFormat;
  bool complete = true;
  for (int y = 0; y < entry.height && complete; ++y) {
    uint16_t* row = lock.pixels + static_cast<size_t>(y) * (lock.pitch / 2);
    for (int x = 0; x < entry.width && complete; ++x) {
      uint16_t p = 0;
      complete = ReadU16(entry.file.get(), &p);
      row[x] = static_cast<uint16_t>((((p >> 10) & 31) << f.redShift5) | (((p >> 5) & 31) << f.greenShift5) |
                                     ((p & 31) << f.blueShift5));
    }
  }
  plat::UnlockSurface(workSurface);
  entry.file.reset();
  if (!complete) {
    qzDraw::ReleaseObject(work);
    Fail(operation, "BMPファイルを読み込めません");
    return false;
  }

  bool copied = false;
  for (int attempt = 0; attempt < kBlitAttempts && !copied; ++attempt) {
    const plat::DisplayResult r =
        plat::BltFast(target.surface, 0, 0, workSurface, {0, 0, entry.width, entry.height}, false);
    copied = r == plat::DisplayResult::Ok;
    if (r == plat::DisplayResult::SurfaceLost) qzDraw::Restore();
  }
  qzDraw::ReleaseObject(work);
  if (!copied) {
    Fail(operation, "サーフェース間で展開できません");
    return false;
  }
  target.colorKey = LoadKeyTopLeft ? -1 : LoadColorKey;
  qzDraw::SetSurfaceColorKey(target.surface, target.colorKey);
  std::strncpy(target.name, entry.name.c_str(), SpriteNameCapacity - 1);
  target.name[SpriteNameCapacity - 1] = '\0';
  target.fromPack = 1;
  target.memoryType = 2;
  target.width = entry.width;
  target.height = entry.height;
  return true;
}

plat::SurfaceMemory MemoryOf(int memory) {
  return memory == 2 ? plat::SurfaceMemory::DeviceChosen : plat::SurfaceMemory::System;
}

}  // namespace

namespace qzDraw {

int LoadPack(const char* name, int memory) {
  const char* op = "qzDraw::LoadPack";
  PackEntry entry;
  if (!Lookup(op, name, &entry)) return 0;
  const int number = CreateObject(entry.width, entry.height, memory);
  if (number == 0) return 0;
  if (!FillTarget(op, entry, SpriteObjectTable[number])) {
    // Nothing half-made stays behind: the target goes back to the table.
    ReleaseObject(number);
    return 0;
  }
  return number;
}

int SwapPack(const char* name, int number, int memory) {
  const char* op = "qzDraw::SwapPack";
  if (number < 0 || number >= SpriteObjectCount) return 0;
  PackEntry entry;
  if (!Lookup(op, name, &entry)) return 0;
  SpriteObject& record = SpriteObjectTable[number];
  if (record.surface) plat::ReleaseSurface(record.surface);
  record.surface = plat::CreateSurface(DrawDevice, entry.width, entry.height, MemoryOf(memory));
  if (!record.surface) {
    detail::MakeFree(record);
    return Fail("qzDraw::CreateObject", "スプライトを作成できません");
  }
  if (!FillTarget(op, entry, record)) {
    // A record named without a picture would be drawn as loaded.
    plat::ReleaseSurface(record.surface);
    detail::MakeFree(record);
    return 0;
  }
  return number;
}

}  // namespace qzDraw

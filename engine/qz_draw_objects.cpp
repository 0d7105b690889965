// The sprite-object table: picture loading, empty objects, reloads and the
// colour keys that make a picture's background transparent.
#include <cstring>
#include <string>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/files.h"

// Records below FirstLoadedObject hold the screen's work surfaces, created by Screen. Load calls
// fill records from FirstLoadedObject up. An empty name marks a record as free.
SpriteObject SpriteObjectTable[SpriteObjectCount];
// Colour that later loads and creations key on. SetColorKey stores it and turns LoadKeyTopLeft
// off.
int LoadColorKey;
// When nonzero, new surfaces are keyed by their own top-left pixel instead of LoadColorKey. It
// stays set until the next SetColorKey.
int LoadKeyTopLeft;

namespace {

using plat::DisplayResult;
using qzDraw::detail::Code;

constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
constexpr const char* kCannotLoad = "BMPファイルを読み込めません";

// The message is converted to CP932 before it reaches qzSystem::Error. The caller returns whatever
// Error returns.
int Fail(const char* operation, const char* messageUtf8) {
  return qzSystem::Error(operation, qzText::Cp932(messageUtf8), 0);
}

// The search starts at FirstLoadedObject, so the work surfaces are never handed out. -1 means
// every loadable record is taken.
int FirstFreeRecord() {
  for (int n = FirstLoadedObject; n < SpriteObjectCount; ++n)
    if (SpriteObjectTable[n].name[0] == '\0') return n;
  return -1;
}

// Naming the record is what takes it, since FirstFreeRecord only tests the name. memoryType is set
// to 2 whatever memory the caller asked for.
void Claim(SpriteObject& record, const char* name) {
  std::strncpy(record.name, name, SpriteNameCapacity - 1);
  record.name[SpriteNameCapacity - 1] = '\0';
  record.fromPack = 0;
  record.memoryType = 2;
}

// Keys a new surface by the load settings and notes the key in its record.
void KeyByLoadSettings(SpriteObject& record) {
  // -1 is the value ColorMatch reads as "keep the pixel already at the top left". So top-left
  // keying needs no colour of its own.
  record.colorKey = LoadKeyTopLeft ? -1 : LoadColorKey;
  qzDraw::SetSurfaceColorKey(record.surface, record.colorKey);
}

plat::SurfaceMemory MemoryOf(int memory) {
  // Only 2 lets the device choose; every other value gives system memory.
  return memory == 2 ? plat::SurfaceMemory::DeviceChosen : plat::SurfaceMemory::System;
}

// Fills the record from the picture file. Programs here carry no bitmap
// resources, so the file is the only place a picture can come from.
bool LoadIntoRecord(SpriteObject& record, const char* name, int memory) {
  // The name is appended to the application folder as it stands, so a name with folders in it is
  // relative to that folder.
  std::string path = std::string(qzSystem::GetAppFolder(0)) + name;
  record.surface = qzDraw::LoadBitmapSurface(DrawDevice, path.c_str(), &record.width, &record.height, memory);
  if (!record.surface) {
    plat::ReportUnreadableFile(path);
    return false;
  }
  KeyByLoadSettings(record);
  return true;
}

// Turns a number into a record, or null when it is outside the table. It does not check whether
// the record is taken.
SpriteObject* Record(int number) {
  if (number < 0 || number >= SpriteObjectCount) return nullptr;
  return &SpriteObjectTable[number];
}

}  // namespace

namespace qzDraw {

int LoadObject(const char* name, int memory) {
  const char* op = "qzDraw::LoadObject";
  // Longer names are refused before any record is taken, so Claim's truncation never shortens a
  // name accepted here.
  if (std::strlen(name) > SpriteNameMax) return Fail(op, kNameTooLong);
  int number = FirstFreeRecord();
  if (number < 0) return Fail(op, kTooManyObjects);
  SpriteObject& record = SpriteObjectTable[number];
  Claim(record, name);
  if (LoadIntoRecord(record, name, memory)) return number;
  // A record left named without a picture would be used as loaded; give it
  // back instead.
  detail::MakeFree(record);
  return Fail(op, kCannotLoad);
}

// The record is named "*" so that Restore knows there is no file to reload it from. Width and
// height are stored truncated to 16 bits.
int CreateObject(int width, int height, int memory) {
  const char* op = "qzDraw::CreateObject";
  int number = FirstFreeRecord();
  if (number < 0) return Fail(op, kTooManyObjects);
  SpriteObject& record = SpriteObjectTable[number];
  Claim(record, "*");
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
  record.surface = plat::CreateSurface(DrawDevice, width, height, MemoryOf(memory));
  if (!record.surface) {
    // No surface was made, so the record only needs to be marked free again.
    detail::MakeFree(record);
    return Fail(op, "スプライトを作成できません");
  }
  KeyByLoadSettings(record);
  return number;
}

// The picture is replaced under the same number, so the game's stored number stays valid. Returns
// 1 on success and 0 when the number is out of range.
int SwapObject(const char* name, int number, int memory) {
  const char* op = "qzDraw::SwapObject";
  if (std::strlen(name) > SpriteNameMax) return Fail(op, kNameTooLong);
  SpriteObject* record = Record(number);
  if (!record) return 0;  // no such record: nothing to replace
  // The old surface goes before the load. On a failed load the number ends up freed, not kept with
  // its old picture.
  if (record->surface) plat::ReleaseSurface(record->surface);
  record->surface = nullptr;
  Claim(*record, name);
  if (LoadIntoRecord(*record, name, memory)) return 1;
  detail::MakeFree(*record);
  return Fail(op, kCannotLoad);
}

void ReleaseObject(int number) {
  SpriteObject* record = Record(number);
  if (!record) return;
  if (record->surface) plat::ReleaseSurface(record->surface);
  record->surface = nullptr;
  record->name[0] = '\0';
  record->colorKey = 0;
  record->width = 0;
  record->height = 0;
}

// The colour applies to loads and creations made after this call. Records already loaded keep
// their keys.
void SetColorKey(int colour) {
  LoadColorKey = colour;
  LoadKeyTopLeft = 0;
}

void SetColorKeyTopLeft() { LoadKeyTopLeft = 1; }

// The requested colour is stored even when the surface is missing. Restore can then re-key a
// reload with it.
long SetObjectColorKey(int number, int colour) {
  SpriteObject* record = Record(number);
  if (!record) return Code(DisplayResult::Failed);
  record->colorKey = colour;
  return SetSurfaceColorKey(record->surface, colour);
}

// -1 asks ColorMatch for whatever is at the top left of the surface now.
long SetObjectColorKeyTopLeft(int number) { return SetObjectColorKey(number, -1); }

// The key range is read from the source surface and written unchanged to the destination. If the
// read fails, the destination is left as it was.
long CopyColorKey(int destination, int source) {
  uint16_t low = 0, high = 0;
  DisplayResult r = plat::GetColorKey(detail::ObjectSurface(source), &low, &high);
  if (r != DisplayResult::Ok) return Code(r);
  return Code(plat::SetColorKey(detail::ObjectSurface(destination), low, high));
}

plat::Surface* LoadBitmapSurface(plat::DisplayDevice* device, const char* path, uint16_t* width,
                                 uint16_t* height, int memory) {
  plat::Bitmap bitmap;
  // The width and height outputs are written only when the file reads, so on failure the caller's
  // values stay as they were.
  if (!plat::LoadBmpFile(path, bitmap)) return nullptr;
  *width = static_cast<uint16_t>(bitmap.width);
  *height = static_cast<uint16_t>(bitmap.height);
  plat::Surface* surface = plat::CreateSurface(device, bitmap.width, bitmap.height, MemoryOf(memory));
  if (!surface) return nullptr;
  // Zero source sizes ask CopyBitmap for the whole bitmap.
  CopyBitmap(surface, &bitmap, 0, 0, 0, 0);
  return surface;
}

long CopyBitmap(plat::Surface* surface, const plat::Bitmap* bitmap, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight) {
  if (!surface || !bitmap) return Code(DisplayResult::Failed);
  // Restoring first gives a lost surface memory to draw into again.
  plat::RestoreSurface(surface);
  // 0 stands for the bitmap's full width or height, so a caller can pass zeros for "all of it".
  if (sourceWidth == 0) sourceWidth = bitmap->width;
  if (sourceHeight == 0) sourceHeight = bitmap->height;
  plat::DrawingContext* dc = plat::GetDrawingContext(surface);
  if (!dc) return Code(DisplayResult::Failed);
  // The source rectangle is stretched over the whole surface. For a surface made at the bitmap's
  // size, as in LoadBitmapSurface, this is a plain copy.
  plat::StretchBitmap(dc, {0, 0, plat::SurfaceWidth(surface), plat::SurfaceHeight(surface)}, *bitmap,
                      {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight});
  plat::ReleaseDrawingContext(dc);
  return Code(DisplayResult::Ok);
}

uint32_t ColorMatch(plat::Surface* surface, int colour) {
  // The device tells what a colour becomes by drawing it: write it into the
  // first pixel, read the pixel back, and put the old one back.
  uint32_t saved = 0;
  if (colour != -1) {
    if (plat::DrawingContext* dc = plat::GetDrawingContext(surface)) {
      saved = plat::GetPixelColor(dc, 0, 0);
      plat::SetPixelColor(dc, 0, 0, static_cast<uint32_t>(colour));
      plat::ReleaseDrawingContext(dc);
    }
  }
  // All bits set is returned when the surface cannot be locked.
  uint32_t result = 0xFFFFFFFFu;
  plat::LockedSurface lock;
  DisplayResult r;
  // The lock is retried for as long as the device reports it is still drawing; any other result
  // ends the loop.
  while ((r = plat::LockSurface(surface, &lock)) == DisplayResult::WasStillDrawing) {
  }
  if (r == DisplayResult::Ok) {
    // Only the first pixel is read, the one the colour was written into.
    result = lock.pixels[0];
    plat::UnlockSurface(surface);
  }
  if (colour != -1) {
    if (plat::DrawingContext* dc = plat::GetDrawingContext(surface)) {
      plat::SetPixelColor(dc, 0, 0, saved);
      plat::ReleaseDrawingContext(dc);
    }
  }
  return result;
}

long SetSurfaceColorKey(plat::Surface* surface, int colour) {
  if (!surface) return Code(DisplayResult::Failed);
  // The matched pixel is cut to 16 bits, the back buffer's pixel size. The key is the single value
  // used as both ends of the key range.
  const uint16_t key = static_cast<uint16_t>(ColorMatch(surface, colour));
  return Code(plat::SetColorKey(surface, key, key));
}

}  // namespace qzDraw

// Screen set-up, surface loss and release.
#include <cstring>

#include "engine/qz_draw.h"
#include "engine/qz_image_pack.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_draw_tables.h"
#include "engine/qz_font.h"
#include "engine/qz_input.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/window.h"

// Set by Screen and cleared by Release; Release does nothing to the display while it is null.
plat::DisplayDevice* DrawDevice;
plat::Surface* PrimarySurface;
plat::Surface* BackBuffer;
plat::Clipper* WindowClipper;
plat::Rect ScreenRect;
plat::Rect ClipRect;
// 1 only when VisitDriver kept a hardware device. CanStretch then reads the device's own caps
// instead of the emulated ones.
int HardwareDevice;
int CanStretch;

namespace {

using plat::DisplayResult;
using plat::SurfaceMemory;

int ScreenError(const char* messageUtf8) {
  return qzSystem::Error("qzDraw::Screen", qzText::Cp932(messageUtf8), 0);
}

// Keeps the first driver that renders in hardware; the others are closed.
bool VisitDriver(const plat::DisplayDriverInfo& driver, void*) {
  // Cleared on every visit, so it stays 1 only for the driver that is kept.
  HardwareDevice = 0;
  plat::DisplayDevice* device = plat::CreateDisplayDevice(driver.id);
  if (!device) return true;
  plat::DisplayCaps caps, emulated;
  plat::GetDisplayCaps(device, &caps, &emulated);
  if ((caps.caps & plat::CapHardware3D) && (caps.surfaceCaps & plat::SurfaceCap3DDevice)) {
    DrawDevice = device;
    HardwareDevice = 1;
    // Returning false ends the enumeration with this device kept; true moves on to the next
    // driver.
    return false;
  }
  plat::ReleaseDisplayDevice(device);
  DrawDevice = nullptr;
  return true;
}

DisplayResult SetModeWithFallbacks(int width, int height) {
  DisplayResult r = plat::SetDisplayMode(DrawDevice, width, height, DisplayDepth);
  // Depths are tried in table order after DisplayDepth fails, and a 0 entry ends the list.
  // DisplayDepth is left at the depth last tried.
  for (int fallback : FallbackDepth) {
    if (r == DisplayResult::Ok || fallback == 0) break;
    DisplayDepth = fallback;
    r = plat::SetDisplayMode(DrawDevice, width, height, DisplayDepth);
  }
  return r;
}

struct InternalObjectSpec {
  const char* name;
  const char* failure;
};
// One entry per work surface, in record order 0 to 3: its name and the message given if it cannot
// be made.
constexpr InternalObjectSpec kInternalObjects[4] = {
    {"内部用１", "Bufferスプライトが生成できません"},
    {"内部用２", "Screenスプライトが生成できません"},
    {"内部用３", "Fontスプライトが生成できません"},
    {"内部用４", "Fontバッファスプライトが生成できません"},
};

}  // namespace

namespace qzDraw {

namespace detail {
// Returns a record to the free state by clearing its name. The surface is not released here, so
// callers release it first or have none.
void MakeFree(SpriteObject& record) {
  record.surface = nullptr;
  record.name[0] = '\0';
  record.fromPack = 0;
  record.memoryType = 2;
  record.colorKey = 0;
  record.width = 0;
  record.height = 0;
}
}  // namespace detail

int Screen(int width, int height, int memoryMode) {
  DrawDevice = nullptr;
  PrimarySurface = nullptr;
  BackBuffer = nullptr;
  WindowClipper = nullptr;
  // The globals are cleared first, so a failure partway leaves null pointers for the parts never
  // made.
  ErrorFlag = 0;

  ScreenWidth = width;
  ScreenHeight = height;
  // The clip starts as the whole screen.
  SetClip(0, 0, width, height);

  // Where the screen surfaces live: mode 1 lets the device choose for all,
  // mode 3 only for the two screen surfaces.
  const SurfaceMemory screenMemory = memoryMode == 1 || memoryMode == 3 ? SurfaceMemory::DeviceChosen
                                                                         : SurfaceMemory::System;
  const SurfaceMemory workMemory = memoryMode == 1 ? SurfaceMemory::DeviceChosen : SurfaceMemory::System;

  // If no driver offers hardware 3D, the default driver is used.
  plat::EnumerateDisplayDrivers(&VisitDriver, nullptr);
  if (!DrawDevice) {
    DrawDevice = plat::CreateDisplayDevice(plat::DefaultDisplayDriver);
    if (!DrawDevice) return ScreenError("DirectDrawが使用できません");
  }

  if (plat::SetCooperativeLevel(DrawDevice, FullScreen != 0) != DisplayResult::Ok)
    return ScreenError("フルスクリーン化できません");

  if (FullScreen) {
    if (SetModeWithFallbacks(width, height) != DisplayResult::Ok)
      return ScreenError("解像度が変更できません");
  } else {
    // In a window the back buffer's depth follows the desktop instead of a set mode.
    DisplayDepth = qzSystem::GetColorDepth();
  }

  PrimarySurface = plat::CreatePrimarySurface(DrawDevice, screenMemory);
  if (!PrimarySurface) return ScreenError("表画面が生成できません");
  BackBuffer = plat::CreateSurface(DrawDevice, width, height, screenMemory);
  if (!BackBuffer) return ScreenError("裏画面が生成できません");

  // Only a window needs a clipper, so the primary surface is not drawn outside the window.
  if (!FullScreen) {
    WindowClipper = plat::CreateClipper(DrawDevice);
    if (!WindowClipper) return ScreenError("クリップが生成できません");
    if (plat::SetClipperWindow(WindowClipper) != DisplayResult::Ok)
      return ScreenError("クリップにウィンドウハンドルを設定できません");
    if (plat::SetSurfaceClipper(PrimarySurface, WindowClipper) != DisplayResult::Ok)
      return ScreenError("表画面をクリップできません");
  }

  for (int n = 0; n < 4; ++n) {
    // The text work surfaces always live in system memory.
    SurfaceMemory memory = n < 2 ? workMemory : SurfaceMemory::System;
    plat::Surface* surface = plat::CreateSurface(DrawDevice, width, height, memory);
    if (!surface) return ScreenError(kInternalObjects[n].failure);
    SpriteObject& record = SpriteObjectTable[n];
    record.surface = surface;
    // Work surfaces are keyed on colour 0, whatever the load settings are.
    SetSurfaceColorKey(surface, 0);
    std::strncpy(record.name, qzText::Cp932(kInternalObjects[n].name), SpriteNameCapacity - 1);
    record.name[SpriteNameCapacity - 1] = '\0';
    record.fromPack = 0;
    record.memoryType = 2;
    record.colorKey = 0;
    record.width = static_cast<uint16_t>(width);
    record.height = static_cast<uint16_t>(height);
  }

  plat::DisplayCaps caps, emulated;
  plat::GetDisplayCaps(DrawDevice, &caps, &emulated);
  // Stretching is taken from the caps that will do the work: the device's own for hardware, the
  // emulated ones otherwise.
  CanStretch = ((HardwareDevice ? caps.caps : emulated.caps) & plat::CapBltStretch) ? 1 : 0;

  plat::PixelMasks masks;
  if (plat::GetPixelFormat(BackBuffer, &masks) != DisplayResult::Ok)
    return ScreenError("ピクセル情報が取得できません");
  // The masks are read from the back buffer, the surface all drawing goes to.
  PixelFormat = AnalysePixelFormat(masks.red, masks.green, masks.blue);

  BuildSineTable();
  // Our back buffer is 16-bit whatever the desktop shows, so the blends
  // always have their tables.
  BuildBlendTables();

  // Marks every loadable record free, so numbering starts again from FirstLoadedObject.
  for (int n = FirstLoadedObject; n < SpriteObjectCount; ++n) detail::MakeFree(SpriteObjectTable[n]);

  ScrollView.pagePicture = 0;
  ScrollView.backdropPicture = 0;
  ScreenRect = {0, 0, width, height};
  // PresentRect places the back buffer at the window position.
  PresentRect = {WindowX, WindowY, WindowX + width, WindowY + height};

  // The other services start here too; each reports its own failures.
  qzSound::Init();
  qzSound::ResetObjects();
  qzSound::InitMidi();
  qzSystem::InitInput();
  qzDraw::InitFonts();
  qzSystem::InitJoystick();

  if (CursorClipOption) qzSystem::ClipCursorToScreen();
  return 1;
}

void SetClip(int left, int top, int right, int bottom) { ClipRect = {left, top, right, bottom}; }

int Restore() {
  // The primary surface is restored without checking whether it was lost.
  plat::RestoreSurface(PrimarySurface);
  if (plat::IsSurfaceLost(BackBuffer)) plat::RestoreSurface(BackBuffer);
  for (int n = 0; n < FirstLoadedObject; ++n) {
    plat::Surface* s = SpriteObjectTable[n].surface;
    if (plat::IsSurfaceLost(s)) plat::RestoreSurface(s);
  }
  for (int n = FirstLoadedObject; n < SpriteObjectCount; ++n) {
    SpriteObject& record = SpriteObjectTable[n];
    // Free records and surfaces that still hold their pixels are skipped.
    if (record.name[0] == '\0' || !plat::IsSurfaceLost(record.surface)) continue;
    plat::RestoreSurface(record.surface);
    if (std::strcmp(record.name, "*") == 0) continue;  // created empty: nothing to reload
    // The record's own key becomes the load setting, so the reload keys as before. -1 gives
    // top-left keying again through ColorMatch. The setting stays for later loads.
    SetColorKey(record.colorKey);
    // A copy is kept because a failed swap clears the record.
    const SpriteObject kept = record;
    // Pictures from the image pack come back from the pack.
    const int reloaded = kept.fromPack ? SwapPack(kept.name, n, kept.memoryType)
                                       : SwapObject(kept.name, n, kept.memoryType);
    if (!reloaded && record.surface != kept.surface) {
      // The failed reload gave the number back; the game still draws with
      // it, so it stays taken, without a picture, until the game frees it.
      record = kept;
      record.surface = nullptr;
    }
  }
  return 1;
}

int Release() {
  if (DrawDevice) {
    for (SpriteObject& record : SpriteObjectTable) {
      if (!record.surface) continue;
      plat::ReleaseSurface(record.surface);
      detail::MakeFree(record);
    }
    if (!FullScreen && WindowClipper) {
      plat::ReleaseClipper(WindowClipper);
      WindowClipper = nullptr;
    }
    if (PrimarySurface) plat::ReleaseSurface(PrimarySurface);
    if (BackBuffer) plat::ReleaseSurface(BackBuffer);
    PrimarySurface = BackBuffer = nullptr;
    // Only a full-screen start changed the display mode and cooperative level, so only that case
    // puts them back.
    if (FullScreen) {
      plat::RestoreDisplayMode(DrawDevice);
      plat::SetCooperativeLevel(DrawDevice, false);
    }
    plat::ReleaseDisplayDevice(DrawDevice);
    DrawDevice = nullptr;
  }
  // Runs even without a device, so a full-screen program's window is minimised whenever Release is
  // called.
  if (FullScreen && plat::HasMainWindow()) plat::MinimiseMainWindow();
  return 1;
}

int DesktopDepth() { return plat::DesktopBitsPerPixel(); }

void FlipToGDISurface() {
  if (DrawDevice) plat::FlipToDesktopSurface(DrawDevice);
}

}  // namespace qzDraw

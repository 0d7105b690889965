// The SDL display: the surfaces live in our memory; the primary surface is
// shown through a streaming texture of the same 16-bit layout, scaled to the
// desktop with its aspect kept (bars at the sides or top), with vsync where
// the display offers it. The default device, taken when no driver draws in
// hardware, scales it into the window's framebuffer itself.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/common/surface_store.h"
#include "platform/display.h"
#include "platform/sdl/display_sdl.h"
#include "platform/sdl/framebuffer_present_sdl.h"
#include "platform/sdl/render_choice_sdl.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {

struct DisplayDevice {
  int rendererIndex = -1;  // SDL render driver, -1 = SDL's choice
  DisplayCaps driverCaps;
  bool fullScreen = false;
  int modeWidth = 0;
  int modeHeight = 0;
  PixelMasks masks = Masks565;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

namespace {

struct State {
  DisplayDevice* shown = nullptr;  // the device whose texture is on screen
  bool hasFrame = false;           // its texture holds a presented frame
  const Surface* primary = nullptr;  // the surface last shown, for a repaint
};
State& S() {
  static State s;
  return s;
}

bool UsesFramebuffer(const DisplayDevice* device) { return device->rendererIndex == DefaultDisplayDriver; }

void Show(DisplayDevice* device) {
  SDL_SetRenderDrawColor(device->renderer, 0, 0, 0, 255);
  SDL_RenderClear(device->renderer);  // the bars beside the picture
  SDL_RenderCopy(device->renderer, device->texture, nullptr, nullptr);
  SDL_RenderPresent(device->renderer);
}

void DestroyRenderer(DisplayDevice* device) {
  if (device->texture) SDL_DestroyTexture(device->texture);
  if (device->renderer) SDL_DestroyRenderer(device->renderer);
  device->texture = nullptr;
  device->renderer = nullptr;
  if (S().shown == device) {
    S().shown = nullptr;
    S().hasFrame = false;
    S().primary = nullptr;
  }
}

}  // namespace

// Each SDL render driver is a display driver; the accelerated ones render in
// hardware and can stretch.
void EnumerateDisplayDrivers(DriverVisitor visit, void* context) {
  if (!sdl::EnsureSubsystems(SDL_INIT_VIDEO)) return;
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    if (!visit(DisplayDriverInfo{i, info.name}, context)) break;
  }
}

DisplayDevice* CreateDisplayDevice(int driverId) {
  if (!sdl::EnsureSubsystems(SDL_INIT_VIDEO)) return nullptr;
  auto* device = new DisplayDevice;
  device->rendererIndex = driverId;
  if (driverId != DefaultDisplayDriver) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(driverId, &info) != 0) {
      delete device;
      return nullptr;
    }
    if (sdl::DriverRendersInHardware(driverId, sdl::MainSdlWindow()))
      device->driverCaps = {CapHardware3D | CapBltStretch, SurfaceCap3DDevice};
  }
  return device;
}

void GetDisplayCaps(DisplayDevice* device, DisplayCaps* driver, DisplayCaps* emulation) {
  if (driver) *driver = device ? device->driverCaps : DisplayCaps{};
  // Our own copies stretch in software on any driver.
  if (emulation) *emulation = DisplayCaps{CapBltStretch, 0};
}

void ReleaseDisplayDevice(DisplayDevice* device) {
  if (!device) return;
  DestroyRenderer(device);
  delete device;
}

DisplayResult SetCooperativeLevel(DisplayDevice* device, bool fullScreen) {
  SDL_Window* window = sdl::MainSdlWindow();
  if (!device || !window) return DisplayResult::Failed;
  device->fullScreen = fullScreen;
  if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return DisplayResult::Failed;
  return DisplayResult::Ok;
}

// The desktop keeps its own mode; the picture of width x height is scaled
// onto it. Our surfaces are 16-bit, so only 16-bit layouts can be asked for.
DisplayResult SetDisplayMode(DisplayDevice* device, int width, int height, int bitsPerPixel) {
  SDL_Window* window = sdl::MainSdlWindow();
  if (!device || !window || width <= 0 || height <= 0) return DisplayResult::Failed;
  if (bitsPerPixel != 16 && bitsPerPixel != 15) return DisplayResult::Failed;
  DestroyRenderer(device);
  device->masks = bitsPerPixel == 15 ? Masks555 : Masks565;
  if (UsesFramebuffer(device)) {
    if (!sdl::PrepareFramebuffer()) return DisplayResult::Failed;
    device->modeWidth = width;
    device->modeHeight = height;
    S().shown = device;
    S().hasFrame = false;
    return DisplayResult::Ok;
  }
  device->renderer =
      SDL_CreateRenderer(window, device->rendererIndex, SDL_RENDERER_PRESENTVSYNC);
  if (!device->renderer) device->renderer = SDL_CreateRenderer(window, device->rendererIndex, 0);
  if (!device->renderer) return DisplayResult::Failed;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(device->renderer, width, height);
  const Uint32 format = bitsPerPixel == 15 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  device->texture = SDL_CreateTexture(device->renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!device->texture) {
    DestroyRenderer(device);
    return DisplayResult::Failed;
  }
  device->modeWidth = width;
  device->modeHeight = height;
  S().shown = device;
  S().hasFrame = false;
  return DisplayResult::Ok;
}

DisplayResult RestoreDisplayMode(DisplayDevice* device) {
  // The desktop's mode was never changed; only the picture goes.
  if (!device) return DisplayResult::Failed;
  return DisplayResult::Ok;
}

int DesktopBitsPerPixel() {
  SDL_DisplayMode mode;
  if (!sdl::EnsureSubsystems(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  // Desktops with 8-bit channels report 24 bits of colour in 4-byte pixels.
  return SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

// Our surfaces are never in front of a system box: nothing to flip.
DisplayResult FlipToDesktopSurface(DisplayDevice* device) {
  return device ? DisplayResult::Ok : DisplayResult::Failed;
}

// SDL ties the wait for the vertical blank to the present itself (vsync),
// so the wait here has nothing left to do.
DisplayResult WaitForVerticalBlank(DisplayDevice* device) {
  return device ? DisplayResult::Ok : DisplayResult::Failed;
}

Surface* CreatePrimarySurface(DisplayDevice* device, SurfaceMemory memory) {
  if (!device) return nullptr;
  int w = device->modeWidth, h = device->modeHeight;
  if (w <= 0 || h <= 0) {
    SDL_Window* window = sdl::MainSdlWindow();
    if (!window) return nullptr;
    SDL_GetWindowSize(window, &w, &h);
  }
  Surface* s = KeepSurface(MakeSurface(w, h, device->masks, memory));
  if (s) s->primary = true;
  return s;
}

Surface* CreateSurface(DisplayDevice* device, int width, int height, SurfaceMemory memory) {
  if (!device) return nullptr;
  return KeepSurface(MakeSurface(width, height, device->masks, memory));
}

DisplayResult GetPixelFormat(Surface* surface, PixelMasks* masks) {
  if (!surface) return DisplayResult::Failed;
  *masks = surface->masks;
  return DisplayResult::Ok;
}

// With ZV_STARTUP_REPORT set, the first frame shown is noted on standard
// error with the milliseconds since the process started, for the start-up
// measurement script.
namespace {
void ReportFirstFrame() {
  static bool reported = false;
  if (reported || !std::getenv("ZV_STARTUP_REPORT")) return;
  reported = true;
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return;
  char line[1024] = {};
  const bool read = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  // Field 22, the start time in clock ticks since boot, comes after the
  // command name's closing parenthesis.
  const char* p = read ? std::strrchr(line, ')') : nullptr;
  unsigned long long startTicks = 0;
  for (int field = 3; p && field <= 22; ++field) {
    p = std::strchr(p + 1, ' ');
    if (p && field == 22) startTicks = std::strtoull(p + 1, nullptr, 10);
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  const double startMs = startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::fprintf(stderr, "first frame %.0f ms after start\n", nowMs - startMs);
}
}  // namespace

DisplayResult PresentToPrimary(Surface* primary, const Rect& destRect, Surface* backBuffer,
                               const Rect& sourceRect) {
  // The primary surface is the window's client area, while the picture's
  // place comes in screen coordinates (the window's position on the desktop).
  int wx = 0, wy = 0;
  if (SDL_Window* window = sdl::MainSdlWindow()) SDL_GetWindowPosition(window, &wx, &wy);
  const Rect local{destRect.left - wx, destRect.top - wy, destRect.right - wx, destRect.bottom - wy};
  DisplayResult r = CopyToPrimary(primary, local, backBuffer, sourceRect);
  if (r != DisplayResult::Ok) return r;
  // The device whose mode was set shows the primary surface.
  DisplayDevice* device = S().shown;
  if (!device) return DisplayResult::Ok;
  if (UsesFramebuffer(device)) {
    if (!S().hasFrame) ReportFirstFrame();
    S().hasFrame = sdl::PresentToFramebuffer(sdl::MainSdlWindow(), *primary, false);
    S().primary = primary;
    return DisplayResult::Ok;
  }
  SDL_UpdateTexture(device->texture, nullptr, primary->memory.get(), primary->pitch * 2);
  if (!S().hasFrame) ReportFirstFrame();
  S().hasFrame = true;
  Show(device);
  return DisplayResult::Ok;
}

Clipper* CreateClipper(DisplayDevice* device) { return device ? new Clipper : nullptr; }

DisplayResult SetClipperWindow(Clipper* clipper) {
  if (!clipper || !sdl::MainSdlWindow()) return DisplayResult::Failed;
  clipper->boundToWindow = true;
  return DisplayResult::Ok;
}

DisplayResult SetSurfaceClipper(Surface* surface, Clipper* clipper) {
  if (!surface) return DisplayResult::Failed;
  if (!clipper) return DisplayResult::Failed;
  clipper->attachedTo = surface;
  return DisplayResult::Ok;
}

namespace sdl {
void RepaintScreen() {
  if (!S().shown || !S().hasFrame) return;
  if (UsesFramebuffer(S().shown)) {
    if (IsLiveSurface(S().primary)) sdl::PresentToFramebuffer(sdl::MainSdlWindow(), *S().primary, true);
    return;
  }
  Show(S().shown);
}

void ForgetScreen() {
  if (DisplayDevice* device = S().shown) {
    device->texture = nullptr;
    device->renderer = nullptr;
  }
  S() = {};
}
}  // namespace sdl

}  // namespace plat

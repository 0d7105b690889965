// The headless display: surfaces in memory, a device that can be told to fail
// at any step, and the presented picture kept for tests.
#include <algorithm>
#include <memory>
#include <set>

#include "platform/common/surface_store.h"
#include "platform/headless.h"
#include "platform/headless_display.h"

namespace plat {

// driverCaps stays zeroed for the default driver, because only a fake driver's caps fill it. A
// mode size of 0 means no mode is set.
struct DisplayDevice {
  int driverId = DefaultDisplayDriver;
  DisplayCaps driverCaps;
  bool fullScreen = false;
  int modeWidth = 0;
  int modeHeight = 0;
};

namespace {

constexpr int kDesktopWidth = 800;
constexpr int kDesktopHeight = 600;

// One instance holds every control and counter of the fake for the whole run.
struct State {
  std::vector<headless::FakeDisplayDriver> drivers;
  uint32_t emulationCaps = CapBltStretch;
  std::set<headless::DisplayFault> faults;
  std::set<int> failingDepths;
  // 0 is off. With 2, the first creation succeeds (2 to 1), the second returns null (1 to 0), and
  // later ones succeed again.
  int surfaceFailCountdown = 0;
  int desktopBits = 16;
  bool layout555 = false;
  int devices = 0;
  bool exclusive = false;
  std::vector<headless::ModeRequest> modeRequests;
  // This may point to a surface already released, so Presented checks that it is live before
  // reading it.
  Surface* shownPrimary = nullptr;  // the screen: the primary last presented
  int presents = 0;
  int vblankWaits = 0;
  int flipsToDesktop = 0;
};

State& S() {
  static State s;
  return s;
}

bool Faulty(headless::DisplayFault f) { return S().faults.count(f) != 0; }

// Read when a surface is made, so switching the layout later leaves existing surfaces as they
// were.
PixelMasks CurrentMasks() { return S().layout555 ? Masks555 : Masks565; }

// Controls go back to their start; surfaces, the device and the picture on
// the screen belong to whoever made them and stay.
void ResetControls() {
  // devices, exclusive and shownPrimary are not touched, so DisplayDeviceOpen, ExclusiveFullScreen
  // and Presented still describe what is open.
  State& s = S();
  s.drivers.clear();
  s.emulationCaps = CapBltStretch;
  s.faults.clear();
  s.failingDepths.clear();
  s.surfaceFailCountdown = 0;
  s.desktopBits = 16;
  s.layout555 = false;
  s.modeRequests.clear();
  s.presents = 0;
  s.vblankWaits = 0;
  s.flipsToDesktop = 0;
}

// Runs during static initialization, so ResetControls joins every headless reset.
[[maybe_unused]] const bool kRegistered = [] {
  headless::RegisterReset(&ResetControls);
  return true;
}();

}  // namespace

void EnumerateDisplayDrivers(DriverVisitor visit, void* context) {
  // A copy, so a visitor that calls SetDisplayDrivers cannot disturb the walk. Driver ids are
  // indices into this list.
  const auto drivers = S().drivers;
  for (size_t i = 0; i < drivers.size(); ++i) {
    DisplayDriverInfo info{static_cast<int>(i), drivers[i].description.c_str()};
    if (!visit(info, context)) break;
  }
}

DisplayDevice* CreateDisplayDevice(int driverId) {
  auto* device = new DisplayDevice;
  device->driverId = driverId;
  // The DeviceCreation fault applies only to the default driver. A numbered driver fails when its
  // index is out of range or its fake is set to fail.
  if (driverId == DefaultDisplayDriver) {
    if (Faulty(headless::DisplayFault::DeviceCreation)) {
      delete device;
      return nullptr;
    }
  } else {
    if (driverId < 0 || driverId >= static_cast<int>(S().drivers.size()) ||
        S().drivers[driverId].failsToOpen) {
      delete device;
      return nullptr;
    }
    device->driverCaps = S().drivers[driverId].caps;
  }
  // Counts open devices for DisplayDeviceOpen and ExclusiveFullScreen.
  ++S().devices;
  return device;
}

void GetDisplayCaps(DisplayDevice* device, DisplayCaps* driver, DisplayCaps* emulation) {
  if (driver) *driver = device ? device->driverCaps : DisplayCaps{};
  if (emulation) *emulation = DisplayCaps{S().emulationCaps, 0};
}

void ReleaseDisplayDevice(DisplayDevice* device) {
  if (!device) return;
  --S().devices;
  delete device;
}

DisplayResult SetCooperativeLevel(DisplayDevice* device, bool fullScreen) {
  if (!device || Faulty(headless::DisplayFault::CooperativeLevel)) return DisplayResult::Failed;
  device->fullScreen = fullScreen;
  // One flag for all devices: the last call wins.
  S().exclusive = fullScreen;
  return DisplayResult::Ok;
}

DisplayResult SetDisplayMode(DisplayDevice* device, int width, int height, int bitsPerPixel) {
  // Recorded before any check, so refused requests, such as a depth set to fail, also show in
  // DisplayModeRequests and the order of attempts can be checked.
  S().modeRequests.push_back({width, height, bitsPerPixel});
  if (!device || width <= 0 || height <= 0 || S().failingDepths.count(bitsPerPixel))
    return DisplayResult::Failed;
  device->modeWidth = width;
  device->modeHeight = height;
  return DisplayResult::Ok;
}

DisplayResult RestoreDisplayMode(DisplayDevice* device) {
  if (!device) return DisplayResult::Failed;
  // Zero sizes make the next primary take the desktop size again.
  device->modeWidth = device->modeHeight = 0;
  return DisplayResult::Ok;
}

int DesktopBitsPerPixel() { return S().desktopBits; }

DisplayResult FlipToDesktopSurface(DisplayDevice* device) {
  if (!device) return DisplayResult::Failed;
  ++S().flipsToDesktop;
  return DisplayResult::Ok;
}

DisplayResult WaitForVerticalBlank(DisplayDevice* device) {
  // Counted even when the wait fails or there is no device.
  ++S().vblankWaits;
  if (!device || Faulty(headless::DisplayFault::VerticalBlank)) return DisplayResult::Failed;
  return DisplayResult::Ok;
}

Surface* CreatePrimarySurface(DisplayDevice* device, SurfaceMemory memory) {
  if (!device || Faulty(headless::DisplayFault::PrimarySurface)) return nullptr;
  // With no mode set, the primary is 800 by 600.
  const int w = device->modeWidth > 0 ? device->modeWidth : kDesktopWidth;
  const int h = device->modeHeight > 0 ? device->modeHeight : kDesktopHeight;
  Surface* s = KeepSurface(MakeSurface(w, h, CurrentMasks(), memory));
  if (s) s->primary = true;
  return s;
}

Surface* CreateSurface(DisplayDevice* device, int width, int height, SurfaceMemory memory) {
  if (!device) return nullptr;
  if (S().surfaceFailCountdown > 0 && --S().surfaceFailCountdown == 0) return nullptr;
  return KeepSurface(MakeSurface(width, height, CurrentMasks(), memory));
}

DisplayResult GetPixelFormat(Surface* surface, PixelMasks* masks) {
  if (!surface || Faulty(headless::DisplayFault::PixelFormat)) return DisplayResult::Failed;
  *masks = surface->masks;
  return DisplayResult::Ok;
}

DisplayResult PresentToPrimary(Surface* primary, const Rect& destRect, Surface* backBuffer,
                               const Rect& sourceRect) {
  // Counts and records the screen only after the copy succeeds. A failed copy keeps the earlier
  // primary shown.
  DisplayResult r = CopyToPrimary(primary, destRect, backBuffer, sourceRect);
  if (r != DisplayResult::Ok) return r;
  ++S().presents;
  S().shownPrimary = primary;
  return DisplayResult::Ok;
}

Clipper* CreateClipper(DisplayDevice* device) {
  if (!device || Faulty(headless::DisplayFault::ClipperCreation)) return nullptr;
  return new Clipper;
}

DisplayResult SetClipperWindow(Clipper* clipper) {
  if (!clipper || Faulty(headless::DisplayFault::ClipperWindow)) return DisplayResult::Failed;
  clipper->boundToWindow = true;
  return DisplayResult::Ok;
}

DisplayResult SetSurfaceClipper(Surface* surface, Clipper* clipper) {
  if (!surface || Faulty(headless::DisplayFault::SurfaceClipper)) return DisplayResult::Failed;
  // Checked after the fault, so the SurfaceClipper fault fails first even with a null clipper.
  if (!clipper) return DisplayResult::Failed;
  clipper->attachedTo = surface;
  return DisplayResult::Ok;
}

namespace headless {

void SetDisplayDrivers(const std::vector<FakeDisplayDriver>& drivers) { S().drivers = drivers; }
void SetEmulationCaps(uint32_t caps) { S().emulationCaps = caps; }

void FailDisplay(DisplayFault fault, bool fail) {
  if (fail) S().faults.insert(fault);
  else S().faults.erase(fault);
}

void FailDisplayModeDepth(int bitsPerPixel) { S().failingDepths.insert(bitsPerPixel); }
// A negative count clamps to 0, which turns the failure off.
void FailSurfaceCreation(int nth) { S().surfaceFailCountdown = std::max(nth, 0); }
void SetDesktopBitsPerPixel(int bits) { S().desktopBits = bits; }
void UseBackBuffer555(bool on) { S().layout555 = on; }

void LoseAllSurfaces() {
  // The primary is marked lost as well.
  ForEachLiveSurface(&MarkSurfaceLost);
}

std::vector<ModeRequest> DisplayModeRequests() { return S().modeRequests; }
PresentedPicture Presented() {
  PresentedPicture p;
  const Surface* primary = S().shownPrimary;
  // The result is an empty picture when nothing was presented or the shown primary has been
  // released since.
  if (!primary || !IsLiveSurface(primary)) return p;
  p.width = primary->width;
  p.height = primary->height;
  p.masks = primary->masks;
  p.pixels.resize(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    std::copy_n(primary->Row(y), p.width, &p.pixels[static_cast<size_t>(y) * p.width]);
  return p;
}
int PresentCount() { return S().presents; }
int VerticalBlankWaits() { return S().vblankWaits; }
int FlipToDesktopCount() { return S().flipsToDesktop; }

bool SavePresentedBmp(const std::string& path) {
  const PresentedPicture p = Presented();
  if (p.width <= 0 || p.height <= 0) return false;
  Bitmap b;
  b.width = p.width;
  b.height = p.height;
  b.pixels.resize(p.pixels.size());
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    // Swaps red and blue: red 0x000000FF becomes 0x00FF0000, and green stays in bits 8 to 15.
    const uint32_t c = PixelToColor(p.pixels[i], p.masks);  // 0x00BBGGRR
    b.pixels[i] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }
  return WriteBmp24(path, b);
}

int LiveSurfaceCount() { return LiveSurfaceTotal(); }
bool DisplayDeviceOpen() { return S().devices > 0; }
// Exclusive mode counts only while some device is still open.
bool ExclusiveFullScreen() { return S().exclusive && S().devices > 0; }

}  // namespace headless
}  // namespace plat

// Display controls of the headless backend, for tests and zv-script: the
// drivers it offers, a failure at any step of the screen set-up, surface loss
// on demand, the back buffer's layout, the desktop depth, and what was shown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat::headless {

// Drivers listed by the enumeration (none by default: only the default
// device exists).
struct FakeDisplayDriver {
  std::string description;
  DisplayCaps caps;
  bool failsToOpen = false;
};
void SetDisplayDrivers(const std::vector<FakeDisplayDriver>& drivers);
// Capabilities that every device emulates (default: stretching copies).
void SetEmulationCaps(uint32_t caps);

enum class DisplayFault {
  DeviceCreation,    // the default device cannot be opened
  CooperativeLevel,
  PrimarySurface,
  ClipperCreation,
  ClipperWindow,
  SurfaceClipper,
  PixelFormat,
  VerticalBlank,     // every vertical-blank wait fails
};
void FailDisplay(DisplayFault fault, bool fail = true);
// The display mode cannot be set at this depth.
void FailDisplayModeDepth(int bitsPerPixel);
// The nth off-screen surface created from now on fails (1 = the next one);
// 0 lets every creation succeed.
void FailSurfaceCreation(int nth);

void SetDesktopBitsPerPixel(int bits);
// Surfaces created from now on use 5:5:5 instead of 5:6:5.
void UseBackBuffer555(bool on);

// Takes the memory of every live surface away, as when another program takes
// the display: each answers SurfaceLost until restored.
void LoseAllSurfaces();

struct ModeRequest {
  int width, height, bitsPerPixel;
};
std::vector<ModeRequest> DisplayModeRequests();

// The picture on the screen: the primary surface as the last present left it
// (empty before the first present and after the screen is released).
struct PresentedPicture {
  int width = 0;
  int height = 0;
  PixelMasks masks{};
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
PresentedPicture Presented();
int PresentCount();
int VerticalBlankWaits();
int FlipToDesktopCount();
// Writes the presented picture as a 24-bit bitmap; false when nothing was
// presented yet or the file cannot be written.
bool SavePresentedBmp(const std::string& path);

// What exists: surfaces not yet released, the device, the exclusive mode.
int LiveSurfaceCount();
bool DisplayDeviceOpen();
bool ExclusiveFullScreen();

}  // namespace plat::headless

// The display service: a display device with its drivers and capabilities,
// the cooperative level and display mode, 16-bit surfaces in our own memory
// (5:6:5 or 5:5:5), colour keys, plain, keyed and stretched copies, colour
// fills, locks with pitch, the lost state with restore, a drawing context on a
// surface for GDI-style work, the vertical-blank wait and the present to the
// screen. Every call that can fail answers with a DisplayResult, in the manner
// of the device the engine was written for: a lost surface answers
// SurfaceLost until it is restored.
#pragma once
#include <cstdint>

#include "platform/bmp.h"

namespace plat {

enum class DisplayResult : int {
  Ok = 0,
  Failed,           // refused: bad rectangle, surface busy, no such mode...
  SurfaceLost,      // the surface's memory was taken away; Restore it
  WasStillDrawing,  // the device is busy; try again
};

// Rectangles are left, top, right, bottom with right and bottom exclusive.
struct Rect {
  int left, top, right, bottom;
};

// Channel masks of a 16-bit pixel.
struct PixelMasks {
  uint32_t red, green, blue;
};
constexpr PixelMasks Masks565{0xF800, 0x07E0, 0x001F};
constexpr PixelMasks Masks555{0x7C00, 0x03E0, 0x001F};

struct DisplayDevice;
struct Surface;
struct Clipper;
struct DrawingContext;

// ---- drivers and device --------------------------------------------------

enum DisplayCapBits : uint32_t {
  CapHardware3D = 1u << 0,  // the driver renders with hardware acceleration
  CapBltStretch = 1u << 1,  // the driver can stretch in a copy
};
enum SurfaceCapBits : uint32_t {
  SurfaceCap3DDevice = 1u << 0,  // its surfaces can be rendered to by hardware
};
struct DisplayCaps {
  uint32_t caps = 0;
  uint32_t surfaceCaps = 0;
};

struct DisplayDriverInfo {
  int id;                   // handed to CreateDisplayDevice
  const char* description;  // UTF-8
};
// Calls `visit` for each display driver in turn until it returns false.
using DriverVisitor = bool (*)(const DisplayDriverInfo& driver, void* context);
void EnumerateDisplayDrivers(DriverVisitor visit, void* context);
// Opens a device on a driver; DefaultDisplayDriver asks for the default one.
constexpr int DefaultDisplayDriver = -1;
DisplayDevice* CreateDisplayDevice(int driverId);
// The driver's own capabilities and those emulated in software.
void GetDisplayCaps(DisplayDevice* device, DisplayCaps* driver, DisplayCaps* emulation);
void ReleaseDisplayDevice(DisplayDevice* device);

// Exclusive full-screen use of the main window, or a normal shared window.
DisplayResult SetCooperativeLevel(DisplayDevice* device, bool fullScreen);
DisplayResult SetDisplayMode(DisplayDevice* device, int width, int height, int bitsPerPixel);
DisplayResult RestoreDisplayMode(DisplayDevice* device);
// Bits per pixel of the desktop the program is shown on.
int DesktopBitsPerPixel();
// Brings the desktop's own surface to the front so that a system box shows
// over an exclusive display.
DisplayResult FlipToDesktopSurface(DisplayDevice* device);
// Blocks until the vertical blank begins.
DisplayResult WaitForVerticalBlank(DisplayDevice* device);

// ---- surfaces --------------------------------------------------------------

// Where a surface lives: where the device chooses, or in system memory.
enum class SurfaceMemory { DeviceChosen, System };

// The visible surface, screen-sized; copying onto it (PresentToPrimary) shows
// the picture.
Surface* CreatePrimarySurface(DisplayDevice* device, SurfaceMemory memory);
// An off-screen surface of width x height in the display's pixel layout.
Surface* CreateSurface(DisplayDevice* device, int width, int height, SurfaceMemory memory);
void ReleaseSurface(Surface* surface);
int SurfaceWidth(const Surface* surface);
int SurfaceHeight(const Surface* surface);
DisplayResult GetPixelFormat(Surface* surface, PixelMasks* masks);

bool IsSurfaceLost(const Surface* surface);
// Gives a lost surface its memory back; the content is undefined until drawn.
DisplayResult RestoreSurface(Surface* surface);

// Source colour key: pixels from low to high are not copied by keyed copies.
DisplayResult SetColorKey(Surface* surface, uint16_t low, uint16_t high);
// Fails when the surface has no colour key.
DisplayResult GetColorKey(Surface* surface, uint16_t* low, uint16_t* high);

// Copies a rectangle of `source` to (x, y) of `destination`, keyed or not.
// Rectangles that reach outside either surface are refused; empty ones copy
// nothing.
DisplayResult BltFast(Surface* destination, int x, int y, Surface* source, const Rect& sourceRect,
                      bool keyed);
// Copies `sourceRect` scaled to `destRect` (nearest pixel). Only destination
// pixels inside `clip` (when given) are written; the scaling is that of the
// whole destination rectangle either way.
DisplayResult BltStretch(Surface* destination, const Rect& destRect, Surface* source,
                         const Rect& sourceRect, bool keyed, const Rect* clip);
// Fills a rectangle with a pixel value; a rectangle outside the surface is
// refused.
DisplayResult ColorFill(Surface* destination, const Rect& rect, uint16_t pixel);

// Direct access to the whole surface. `pitch` is in bytes and may be larger
// than width * 2.
struct LockedSurface {
  uint16_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};
DisplayResult LockSurface(Surface* surface, LockedSurface* out);
void UnlockSurface(Surface* surface);

// Copies `sourceRect` of `backBuffer` onto `destRect` of the primary surface
// and shows the primary surface on the screen.
DisplayResult PresentToPrimary(Surface* primary, const Rect& destRect, Surface* backBuffer,
                               const Rect& sourceRect);

// Windowed mode: a clipper bound to the main window keeps copies to the
// primary surface inside the window.
Clipper* CreateClipper(DisplayDevice* device);
DisplayResult SetClipperWindow(Clipper* clipper);
DisplayResult SetSurfaceClipper(Surface* surface, Clipper* clipper);
void ReleaseClipper(Clipper* clipper);

// ---- drawing context --------------------------------------------------------
// GDI-style work on a surface. Colours are 0x00BBGGRR; a colour becomes a
// pixel by keeping the top bits of each channel. While a context is held the
// surface can be neither locked nor copied.
DrawingContext* GetDrawingContext(Surface* surface);
void ReleaseDrawingContext(DrawingContext* context);
void SetPixelColor(DrawingContext* context, int x, int y, uint32_t colorRef);
// The colour of a pixel, or 0xFFFFFFFF outside the surface.
uint32_t GetPixelColor(DrawingContext* context, int x, int y);
// Stretches a rectangle of a bitmap, or of another context's surface, onto a
// rectangle of the context's surface, copying the source as it is. Shrinking
// combines the pixels that fall together with AND (dark pixels win), as the
// desktop's default stretch mode does.
void StretchBitmap(DrawingContext* destination, const Rect& destRect, const Bitmap& source,
                   const Rect& sourceRect);
void StretchSurface(DrawingContext* destination, const Rect& destRect, DrawingContext* source,
                    const Rect& sourceRect);

// Pixel value of a colour (0x00BBGGRR) in a layout, and back (channels
// widened by shifting left).
uint16_t ColorToPixel(uint32_t colorRef, const PixelMasks& masks);
uint32_t PixelToColor(uint16_t pixel, const PixelMasks& masks);

}  // namespace plat

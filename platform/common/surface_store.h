// The memory behind a display surface, shared by both backends: the backends
// create and release surfaces and show the primary one; the copies, fills,
// locks, keys and drawing contexts work on this record alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"

namespace plat {

// The opaque pixels of a picture as runs per row, for keyed copies that copy
// whole runs instead of testing each pixel; valid for one pixel version.
struct OpaqueRuns {
  struct Run {
    int32_t row, first, end;  // columns [first, end) of the row
  };
  uint64_t version = 0;
  std::vector<uint32_t> rowStart;  // height + 1 indices into `runs`
  std::vector<Run> runs;
};

struct Surface;

struct DrawingContext {
  Surface* surface = nullptr;
  // The last colour set through this context and its pixel: a pen draws one
  // colour many times over, and the conversion is the costly part. Cleared
  // each time the context is handed out; 0xFFFFFFFF is no colour.
  uint32_t lastColorRef = 0xFFFFFFFFu;
  uint16_t lastPixel = 0;
};

struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;  // pixels from one row to the next
  std::unique_ptr<uint16_t[]> memory;
  PixelMasks masks{};
  SurfaceMemory memoryKind = SurfaceMemory::System;
  bool primary = false;
  bool lost = false;
  bool locked = false;
  bool contextHeld = false;
  // The one drawing context a surface hands out at a time, kept here so
  // that drawing through it every frame takes no memory from the heap.
  DrawingContext context;
  bool hasKey = false;
  uint16_t keyLow = 0;
  uint16_t keyHigh = 0;
  // Counts every change of the pixels or the key (Touch). A keyed copy from
  // a picture unchanged since the previous keyed copy builds `runs` and uses
  // them until the next change; pictures that change between copies never
  // pay for the build.
  uint64_t pixelVersion = 1;
  uint64_t keyedCopyVersion = 0;
  std::unique_ptr<OpaqueRuns> runs;
  // A whole-surface copy between surfaces of one size and layout (the
  // present) hands the source's memory to the destination instead of copying
  // it; the source's picture then lives in `contentIn` until the source is
  // next used, and is copied back only if that use is not a clear of the
  // whole surface. `lentTo` is the other end of the link.
  Surface* contentIn = nullptr;
  Surface* lentTo = nullptr;

  uint16_t* Row(int y) { return memory.get() + static_cast<size_t>(y) * pitch; }
  const uint16_t* Row(int y) const { return memory.get() + static_cast<size_t>(y) * pitch; }
  // Busy surfaces refuse copies and locks, as the device does.
  bool Busy() const { return locked || contextHeld; }
  // Called by everything that may change the pixels or the key: a lock, a
  // drawing context, a copy or fill into it, a loss, a restore.
  void Touch() { ++pixelVersion; }
};

// Keeps copies to the primary surface inside the main window in windowed use.
struct Clipper {
  bool boundToWindow = false;
  Surface* attachedTo = nullptr;
};


// A surface with fresh (zeroed) memory; rows are padded so that code which
// forgets the pitch shows it at once.
std::unique_ptr<Surface> MakeSurface(int width, int height, const PixelMasks& masks,
                                     SurfaceMemory memory);
// Every live surface is owned here: the backends make them and hand them
// over; ReleaseSurface ends them.
Surface* KeepSurface(std::unique_ptr<Surface> surface);
int LiveSurfaceTotal();
bool IsLiveSurface(const Surface* surface);
void ForEachLiveSurface(void (*visit)(Surface& surface));
// The copy of the back buffer onto the primary surface, the first half of a
// present; showing the primary is the backend's.
DisplayResult CopyToPrimary(Surface* primary, const Rect& destRect, Surface* backBuffer, const Rect& sourceRect);

// The surface's memory is gone: its content becomes undefined until it is
// restored and drawn again.
void MarkSurfaceLost(Surface& surface);

// Ends any sharing of the surface's picture (see Surface::contentIn) before
// its memory is read or written directly.
void Unshare(Surface& surface);

}  // namespace plat

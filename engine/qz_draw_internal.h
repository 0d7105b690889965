// Helpers shared by the display files of the engine only.
#pragma once
#include "engine/qz_draw.h"

namespace qzDraw::detail {

// The surface of a sprite object, or null for a number outside the table or
// a record without a picture, so that no copy touches a missing surface.
inline plat::Surface* ObjectSurface(int number) {
  if (number < 0 || number >= SpriteObjectCount) return nullptr;
  return SpriteObjectTable[number].surface;
}

// The device's answer as the result code the operations pass back (0 = done).
inline long Code(plat::DisplayResult r) { return static_cast<long>(r); }

// Runs the restore when a call met a lost surface; the call's work is lost.
inline plat::DisplayResult RestoreIfLost(plat::DisplayResult r) {
  if (r == plat::DisplayResult::SurfaceLost) Restore();
  return r;
}

// A record back to its free state: no surface, empty name, start values.
void MakeFree(SpriteObject& record);

// The walk shared by the software copies: the source rectangle placed at
// (x, y), cut to ClipRect, to BackBuffer and to the source picture (callers
// may name rectangles beyond their picture), with both surfaces locked.
struct SoftwareFrame {
  plat::Surface* sourceSurface = nullptr;
  plat::LockedSurface sourceLock, backLock;
  int x = 0, y = 0;           // first destination pixel
  int left = 0, top = 0;      // first source pixel
  int width = 0, height = 0;  // walked columns and rows, 0 or more
  const uint16_t* SourceRow(int j) const {
    return sourceLock.pixels + static_cast<size_t>(top + j) * (sourceLock.pitch / 2) + left;
  }
  uint16_t* BackRow(int j) const {
    return backLock.pixels + static_cast<size_t>(y + j) * (backLock.pitch / 2) + x;
  }
};
enum class FrameOpen { Outside, LockFailed, Locked };
// Outside: nothing to draw, nothing locked. LockFailed: nothing locked.
FrameOpen OpenSoftwareFrame(int x, int y, int object, int left, int top, int right, int bottom,
                            SoftwareFrame* frame);
// Unlocks the source, then BackBuffer.
void CloseSoftwareFrame(const SoftwareFrame& frame);

}  // namespace qzDraw::detail

namespace qzDraw::detail {

// Locks a sprite object's whole surface, then BackBuffer, for the walks that
// are not shaped like SoftwareFrame; false, with nothing left locked, when
// either lock fails.
inline bool LockObjectThenBack(int object, plat::Surface** source, plat::LockedSurface* sourceLock,
                               plat::LockedSurface* backLock) {
  *source = ObjectSurface(object);
  if (plat::LockSurface(*source, sourceLock) != plat::DisplayResult::Ok) return false;
  if (plat::LockSurface(BackBuffer, backLock) != plat::DisplayResult::Ok) {
    plat::UnlockSurface(*source);
    return false;
  }
  return true;
}

}  // namespace qzDraw::detail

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

}  // namespace qzDraw::detail

// The live surfaces, shared by the backends, and the copy to the primary.
#include <map>

#include "platform/common/surface_store.h"

namespace plat {
namespace {
std::map<Surface*, std::unique_ptr<Surface>>& Live() {
  static std::map<Surface*, std::unique_ptr<Surface>> live;
  return live;
}
}  // namespace

Surface* KeepSurface(std::unique_ptr<Surface> surface) {
  Surface* raw = surface.get();
  if (raw) Live()[raw] = std::move(surface);
  return raw;
}

void ReleaseSurface(Surface* surface) {
  if (!surface) return;
  Unshare(*surface);
  Live().erase(surface);
}

int LiveSurfaceTotal() { return static_cast<int>(Live().size()); }
bool IsLiveSurface(const Surface* surface) { return Live().count(const_cast<Surface*>(surface)) != 0; }

void ForEachLiveSurface(void (*visit)(Surface& surface)) {
  for (auto& [raw, owned] : Live()) visit(*raw);
}

DisplayResult CopyToPrimary(Surface* primary, const Rect& destRect, Surface* backBuffer, const Rect& sourceRect) {
  if (!primary || !primary->primary) return DisplayResult::Failed;
  // The usual case, the whole screen at its own size, is a plain copy.
  if (destRect.right - destRect.left == sourceRect.right - sourceRect.left &&
      destRect.bottom - destRect.top == sourceRect.bottom - sourceRect.top)
    return BltFast(primary, destRect.left, destRect.top, backBuffer, sourceRect, false);
  return BltStretch(primary, destRect, backBuffer, sourceRect, false, nullptr);
}

}  // namespace plat

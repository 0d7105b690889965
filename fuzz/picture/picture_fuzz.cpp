// libFuzzer target: a picture file through everything its load does. The
// input is the file: it is loaded as a sprite object (decoded, copied into a
// 16-bit surface, keyed), reloaded into its record as the ship picture is,
// drawn plain, keyed and stretched, and copied again by the loader's copy
// from a part of the picture stretched over surfaces of other sizes. The
// input's last bytes choose the key, the places and the sizes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "platform/bmp.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "scratch_folder.h"
#include "tail_byte.h"

namespace {

using fuzzing::TailByte;

// The screen is made once: making it loads the fonts, which would take most
// of each run.
bool Prepare() {
  fuzzing::EnterScratchFolder();
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(fuzzing::ScratchFolder());
  qzSystem::InitGlobals();
  qzDraw::SetScreenDepth(16, 0, 0);
  if (qzDraw::Screen(640, 480, 2) != 1) std::abort();
  return true;
}

// The object's pixels are the picture's, converted one for one.
void CheckLoaded(int object, const plat::Bitmap& picture) {
  const SpriteObject& o = SpriteObjectTable[object];
  if (o.width != picture.width || o.height != picture.height) std::abort();
  plat::PixelMasks masks;
  if (plat::GetPixelFormat(o.surface, &masks) != plat::DisplayResult::Ok) std::abort();
  plat::LockedSurface lock;
  if (plat::LockSurface(o.surface, &lock) != plat::DisplayResult::Ok) std::abort();
  for (int y = 0; y < picture.height; ++y) {
    const uint16_t* row = lock.pixels + static_cast<size_t>(y) * (lock.pitch / 2);
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t rgb = picture.At(x, y);
      const uint32_t colorRef = (rgb >> 16) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
      if (row[x] != plat::ColorToPixel(colorRef, masks)) std::abort();
    }
  }
  plat::UnlockSurface(o.surface);
}

void Draw(int object, const uint8_t* data, size_t size) {
  const SpriteObject& o = SpriteObjectTable[object];
  const int x = TailByte(data, size, 1) * 4 - 512;
  const int y = TailByte(data, size, 2) * 3 - 384;
  qzDraw::BlitOpaque(x, y, object, 0, 0, o.width, o.height);
  // The second keyed copy of unchanged pixels goes through the opaque runs.
  qzDraw::Blit(x, y, object, 0, 0, o.width, o.height);
  qzDraw::Blit(y, x, object, 0, 0, o.width, o.height);
  qzDraw::BlitStretch(x / 2, y / 2, object, 0, 0, o.width, o.height, TailByte(data, size, 3) * 3 + 1,
                      TailByte(data, size, 4) * 2 + 1);
}

// The loader's copy from a part of the picture (whole where a side is 0),
// stretched over a surface of its own size.
void CopyPart(const plat::Bitmap& picture, const uint8_t* data, size_t size) {
  const int left = TailByte(data, size, 5) % (picture.width + 2) - 1;
  const int top = TailByte(data, size, 6) % (picture.height + 2) - 1;
  const int width = TailByte(data, size, 7) % (picture.width + 1);
  const int height = TailByte(data, size, 8) % (picture.height + 1);
  const int surfaceWidth = TailByte(data, size, 9) % 160 + 1;
  const int surfaceHeight = TailByte(data, size, 10) % 120 + 1;
  const int object = qzDraw::CreateObject(surfaceWidth, surfaceHeight, 1);
  if (object == 0) std::abort();
  plat::Surface* surface = SpriteObjectTable[object].surface;
  if (qzDraw::CopyBitmap(surface, &picture, left, top, width, height) != 0) std::abort();
  if (qzDraw::CopyBitmap(surface, &picture, 0, 0, 0, 0) != 0) std::abort();
  qzDraw::ReleaseObject(object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("P.BMP", data, size);
  plat::Bitmap picture;
  const bool decodes = plat::DecodeBmp(data, size, picture);
  if (TailByte(data, size, 0) & 1) {
    qzDraw::SetColorKeyTopLeft();
  } else {
    qzDraw::SetColorKey(0);
  }
  const int object = qzDraw::LoadObject("P.BMP", 1);
  // A file loads exactly when it decodes; one that does not leaves a box.
  if ((object != 0) != decodes) std::abort();
  if (object != 0) {
    CheckLoaded(object, picture);
    Draw(object, data, size);
    if (qzDraw::SwapObject("P.BMP", object, 1) != 1) std::abort();
    CheckLoaded(object, picture);
    Draw(object, data, size);
    CopyPart(picture, data, size);
    qzDraw::ReleaseObject(object);
  } else if (plat::headless::Boxes().empty()) {
    std::abort();
  }
  plat::headless::ClearBoxes();
  return 0;
}

// libFuzzer target: the image pack reader. The input is the pack file; two
// names are loaded from it as new objects, and one reloaded into an existing
// object, each then drawn on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/qz_draw.h"
#include "engine/qz_image_pack.h"
#include "engine/qz_system.h"
#include "platform/headless.h"
#include "scratch_folder.h"

namespace {

// The screen is made once: making it loads the fonts, which would take most
// of each run. The scratch folder is the working folder, so that whatever
// the engine writes beside a failed load stays in there.
bool Prepare() {
  fuzzing::EnterScratchFolder();
  plat::headless::ResetAll();
  plat::headless::SetExecutableFolder(fuzzing::ScratchFolder());
  qzSystem::InitGlobals();
  qzDraw::SetColorKey(0);
  qzDraw::SetScreenDepth(16, 0, 0);
  if (qzDraw::Screen(640, 480, 2) != 1) std::abort();
  qzDraw::SetPackFile("IMAGE.PAK");
  return true;
}

void Draw(int n, int x, int y) {
  const SpriteObject& o = SpriteObjectTable[n];
  qzDraw::Blit(x, y, n, 0, 0, o.width, o.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  fuzzing::PutFile("IMAGE.PAK", data, size);
  const int first = qzDraw::LoadPack("A.BMP", 1);
  const int second = qzDraw::LoadPack("image\\b.bmp", 2);
  if (first != 0 && qzDraw::SwapPack("B.BMP", first, 1) != 0) Draw(first, 0, 0);
  if (second != 0) Draw(second, -5, 10);
  if (first != 0) qzDraw::ReleaseObject(first);
  if (second != 0) qzDraw::ReleaseObject(second);
  plat::headless::ClearBoxes();
  return 0;
}

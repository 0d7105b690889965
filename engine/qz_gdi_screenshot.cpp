// The screenshot: the top-left of the back buffer as a bottom-up 24-bit
// bitmap whose pixel rows start 58 bytes in (the headers and four zero
// bytes).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_gdi.h"
#include "engine/qz_system.h"
#include "platform/files.h"

namespace {

constexpr uint32_t kPixelOffset = 58;
constexpr uint32_t kPixelsPerMetre = 2834;

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

std::vector<uint8_t> Headers(int width, int height, uint32_t rowBytes) {
  std::vector<uint8_t> h;
  const uint32_t imageSize = rowBytes * static_cast<uint32_t>(height);
  h.push_back('B');
  h.push_back('M');
  Put32(h, kPixelOffset + imageSize);
  Put16(h, 0);
  Put16(h, 0);
  Put32(h, kPixelOffset);
  Put32(h, 40);
  Put32(h, static_cast<uint32_t>(width));
  Put32(h, static_cast<uint32_t>(height));
  Put16(h, 1);
  Put16(h, 24);
  Put32(h, 0);
  Put32(h, imageSize);
  Put32(h, kPixelsPerMetre);
  Put32(h, kPixelsPerMetre);
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, 0);
  return h;
}

}  // namespace

namespace qzDraw {

int SaveScreenshot(const char* name, int width, int height) {
  plat::LockedSurface lock;
  if (plat::LockSurface(BackBuffer, &lock) != plat::DisplayResult::Ok) return 0;
  // Only what the back buffer holds can be written.
  width = std::min(width, lock.width);
  height = std::min(height, lock.height);
  if (width <= 0 || height <= 0) {
    plat::UnlockSurface(BackBuffer);
    return 0;
  }
  // The back buffer is 16-bit whatever the desktop shows: each channel's
  // top five bits, widened to eight.
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  std::vector<uint8_t> file = Headers(width, height, rowBytes);
  file.reserve(file.size() + rowBytes * static_cast<size_t>(height));
  for (int y = height - 1; y >= 0; --y) {
    const uint16_t* row = lock.pixels + static_cast<size_t>(y) * (lock.pitch / 2);
    for (int x = 0; x < width; ++x) {
      const uint8_t* rgb = BlendTables.PixelChannels[row[x]];
      file.push_back(static_cast<uint8_t>(rgb[2] << 3));
      file.push_back(static_cast<uint8_t>(rgb[1] << 3));
      file.push_back(static_cast<uint8_t>(rgb[0] << 3));
    }
    file.resize(file.size() + (rowBytes - static_cast<uint32_t>(width) * 3), 0);
  }
  plat::UnlockSurface(BackBuffer);

  const std::string path = std::string(qzSystem::GetAppFolder(0)) + name;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(plat::OpenFile(path, "wb"), &std::fclose);
  if (!f) return 0;
  const bool written = std::fwrite(file.data(), 1, file.size(), f.get()) == file.size();
  return std::fclose(f.release()) == 0 && written ? 1 : 0;
}

}  // namespace qzDraw

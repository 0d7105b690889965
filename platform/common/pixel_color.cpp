// Colours (0x00BBGGRR) to 16-bit pixels and back. A colour keeps the top bits
// of each channel, as the desktop does when it draws into a 16-bit surface.
#include "platform/common/pixel_channel.h"
#include "platform/display.h"

namespace plat {
namespace {
uint32_t Pack(uint32_t value8, uint32_t mask) {
  ChannelPlace p = Place(mask);
  if (p.bits == 0) return 0;
  return ((value8 >> (8 - p.bits)) << p.shift) & mask;
}
uint32_t Unpack(uint16_t pixel, uint32_t mask) {
  ChannelPlace p = Place(mask);
  if (p.bits == 0) return 0;
  return ((pixel & mask) >> p.shift) << (8 - p.bits);
}
}  // namespace

uint16_t ColorToPixel(uint32_t colorRef, const PixelMasks& masks) {
  uint32_t r = colorRef & 0xFF, g = (colorRef >> 8) & 0xFF, b = (colorRef >> 16) & 0xFF;
  return static_cast<uint16_t>(Pack(r, masks.red) | Pack(g, masks.green) | Pack(b, masks.blue));
}

uint32_t PixelToColor(uint16_t pixel, const PixelMasks& masks) {
  return Unpack(pixel, masks.red) | (Unpack(pixel, masks.green) << 8) | (Unpack(pixel, masks.blue) << 16);
}

}  // namespace plat

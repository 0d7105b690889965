/*
 * Encodes an Image as an uncompressed 24-bit BMP. Both headers are written little-endian through
 * ByteWriter, followed by ToRgb8's pixels from the bottom row up. Each pixel is reordered to B, G,
 * R and each row is zero-padded to the stride.
 */
#include "bmp_file.h"

#include <utility>

#include "byte_writer.h"

namespace assetmaker {

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  // Rows round up to 4 bytes: a width of 5 gives 15 bytes, and (15 + 3) & ~3 is 16, so one pad
  // byte.
  const std::uint32_t stride = (static_cast<std::uint32_t>(image.width()) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height());
  const std::vector<std::uint8_t> rgb = image.ToRgb8();

  ByteWriter out;
  out.Text("BM");
  out.Le32(kHeadersSize + pixelBytes);
  out.Le32(0);  // reserved
  out.Le32(kHeadersSize);
  out.Le32(40);  // BITMAPINFOHEADER
  out.Le32(static_cast<std::uint32_t>(image.width()));
  out.Le32(static_cast<std::uint32_t>(image.height()));  // positive: bottom-up rows
  out.Le16(1);   // planes
  out.Le16(24);  // bits per pixel
  out.Le32(0);   // BI_RGB
  out.Le32(pixelBytes);
  // Pixels per metre on both axes.
  out.Le32(2835);  // 72 dpi
  out.Le32(2835);
  out.Le32(0);  // colours used
  out.Le32(0);  // colours important
  // The positive height set above means the last image row comes first.
  for (int y = image.height() - 1; y >= 0; --y) {
    const std::size_t row = static_cast<std::size_t>(y) * image.width() * 3;
    for (int x = 0; x < image.width(); ++x) {
      const std::size_t p = row + static_cast<std::size_t>(x) * 3;
      out.U8(rgb[p + 2]);
      out.U8(rgb[p + 1]);
      out.U8(rgb[p]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width()) * 3; pad < stride; ++pad) out.U8(0);
  }
  return std::move(out.bytes());
}

}  // namespace assetmaker

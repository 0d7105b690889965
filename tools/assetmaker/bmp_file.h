#pragma once
// Uncompressed 24-bit BMP: the one format every BMP reader accepts.

#include <cstdint>
#include <vector>

#include "image.h"

namespace assetmaker {

// The whole file: BITMAPFILEHEADER, BITMAPINFOHEADER, then the rows bottom-up
// in B, G, R order, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);

}  // namespace assetmaker

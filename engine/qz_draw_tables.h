// The pixel layout analysis and the lookup tables the screen set-up builds.
#pragma once
#include <cstdint>

#include "engine/qz_draw.h"

namespace qzDraw {
// The layout of a 16-bit pixel from its three channel masks.
PixelFormatInfo AnalysePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);
void BuildSineTable();
// Fills BlendTables for the current PixelFormat; draws 10000 random numbers.
void BuildBlendTables();
}  // namespace qzDraw

#pragma once
// Large craft (heavy enemies and bosses) built from parts chosen by the seed:
// wing shape, forward prongs, engine nacelles, a ring frame, turrets.

#include "design_frame.h"
#include "random.h"

namespace assetmaker {

// Nose down; fills the frame. turretPairs grows with the ship's importance.
void DrawWarship(Canvas& canvas, const DesignFrame& frame, Random& random, float hue, int turretPairs);

}  // namespace assetmaker

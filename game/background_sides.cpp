// The screen's sides: two strips that never move and the side panels. Their
// pictures are never loaded, so they show sprite object 0; they sit at the
// same screen positions in both layouts.
#include "engine/qz_draw.h"
#include "game/background_strip.h"

BgTile SideStripLeft[BgLayerTiles], SideStripRight[BgLayerTiles];

namespace {

constexpr int kUnloadedPicture = 0;
constexpr int kSideWidth = 100;
constexpr int kLeftX = 0, kRightX = 540;

// Standing still: nothing fills the strips, so the first pass finds the
// last tile at y 0 and lays them out with tile 0 at the top of the screen.
constexpr SpeedWindow kStill[] = {{-StripForever, StripForever, 0}};

const StripRule kLeftStrip{SideStripLeft, nullptr, kSideWidth, true, kLeftX, false, 0, kStill, 1};
const StripRule kRightStrip{SideStripRight, nullptr, kSideWidth, true, kRightX, false, 0, kStill, 1};

}  // namespace

void SideStripLeft_Scroll() { Strip_Scroll(kLeftStrip); }
void SideStripRight_Scroll() { Strip_Scroll(kRightStrip); }

void SidePanels_Draw() {
  qzDraw::BlitOpaque(kLeftX, 0, kUnloadedPicture, 0, 0, kSideWidth, BgTileHeight);
  qzDraw::BlitOpaque(kRightX, 0, kUnloadedPicture, 0, 0, kSideWidth, BgTileHeight);
}

/*
 * Sets every background layer to its start arrangement: Strip_LayOutRows stacks a layer's tiles
 * upward from one bottom line and sets only y, while the callers here give each tile its x and
 * clear its sideways speed. Layers 1, 3 and 4 stand at FieldX(180), layers 5 to 8 at FieldX(80),
 * and layers 2 and 9 off the field.
 */
#include "game/background_layers.h"

#include "game/background_strip.h"
#include "game/screen_layout.h"

BgTile BgLayers[BgLayerCount][BgLayerTiles];

namespace {

// Layer 9 starts off the field; its scroller brings it in.
constexpr int kOffField = -500;

void LayOutLayer(int number, int x) {
  BgTile* tiles = BgLayer(number);
  Strip_LayOutRows(tiles, BottomY(120));
  for (int i = 0; i < BgLayerTiles; ++i) {
    tiles[i].x = static_cast<float>(x);
    tiles[i].swaySpeed = 0.0f;
  }
}

// Layer 2 has no scroller; it only gets its place.
void LayOutUnusedLayer(int number) {
  BgTile* tiles = BgLayer(number);
  Strip_LayOutRows(tiles, BottomY(0));
  for (int i = 0; i < BgLayerTiles; ++i) tiles[i].x = static_cast<float>(kOffField);
}

}  // namespace

void Strip_LayOutRows(BgTile* tiles, int top) {
  // Only y changes here, so a scroller can restack a strip and keep its x; with a top of 360, tile
  // 2 lands at 360 - 2 * 480 = -600.
  for (int i = 0; i < BgLayerTiles; ++i) tiles[i].y = static_cast<float>(top - BgTileHeight * i);
}

void BgLayers_LayOut() {
  LayOutLayer(1, FieldX(180));
  LayOutUnusedLayer(2);
  LayOutLayer(3, FieldX(180));
  LayOutLayer(4, FieldX(180));
  for (int wide = 5; wide <= 8; ++wide) LayOutLayer(wide, FieldX(80));
  LayOutLayer(9, kOffField);
}

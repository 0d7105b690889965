// The nine background layers: long vertical strips of tiles that scroll down
// behind the playing field.
#pragma once

struct BgTile {
  float x, y;       // top-left, screen pixels
  float speed;      // falling speed of a still picture, pixels per second
  float swaySpeed;  // sideways speed of a 640-wide layer's tile, pixels per second
  int active;       // 1 while a still picture falls
};

constexpr int BgLayerCount = 9;
constexpr int BgLayerTiles = 5000;
// Layers are numbered 1 to 9; layer n is BgLayers[n - 1].
extern BgTile BgLayers[BgLayerCount][BgLayerTiles];
inline BgTile* BgLayer(int number) { return BgLayers[number - 1]; }

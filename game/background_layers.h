// The nine background layers: long vertical strips of tiles that scroll down
// behind the playing field, laid out at every new game and never in between,
// so a layer shared by several stages scrolls on from where the last one
// left it.
#pragma once

struct BgTile {
  float x, y;       // top-left, screen pixels
  float speed;      // falling speed of a still picture, pixels per second
  float swaySpeed;  // sideways speed of a 640-wide layer's tile, pixels per second
  int active;       // 1 while a still picture falls
};

constexpr int BgLayerCount = 9;
constexpr int BgLayerTiles = 5000;
// Tile i lies this far above tile i - 1.
constexpr int BgTileHeight = 480;
// Layers are numbered 1 to 9; layer n is BgLayers[n - 1].
extern BgTile BgLayers[BgLayerCount][BgLayerTiles];
inline BgTile* BgLayer(int number) { return BgLayers[number - 1]; }

// Every layer in its start arrangement.
void BgLayers_LayOut();

// Strip scrollers, once per unpaused stage frame at the background step:
// each draws every tile of its layer where the previous frame left it, then
// moves the layer down at the speed its StageClock windows give.
void Bback1s_Scroll();  // layer 1
void Bback2s_Scroll();  // layer 3
void Bback3s_Scroll();  // layer 4
void WideBgA_Scroll();  // layer 5
void WideBgB_Scroll();  // layer 6
void Bback6s_Scroll();  // layer 7
void WideBgC_Scroll();  // layer 8
void Bback8s_Scroll();  // layer 9

// Three single pictures that fall through the field once per start.
extern BgTile BgStillA, BgStillB, BgStillC;
void BgStillA_Start();
void BgStillA_Draw();
void BgStillA_Move();
void BgStillB_Start();
void BgStillB_Draw();
void BgStillB_Move();
void BgStillC_Start();
void BgStillC_Draw();
void BgStillC_Move();

// Two strips at the screen's sides that never move.
extern BgTile SideStripLeft[BgLayerTiles], SideStripRight[BgLayerTiles];
void SideStripLeft_Scroll();
void SideStripRight_Scroll();
// The side-panel picture at both sides of the screen, opaque.
void SidePanels_Draw();

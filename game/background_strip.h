// The one strip scroller behind every scrolling background: a table of
// tiles stacked upward, drawn where they are, then moved down at a speed
// chosen by windows of StageClock.
#pragma once
#include <limits>

#include "game/background_layers.h"

// The open end of the last window, and of a speed that holds at any time.
constexpr float StripForever = std::numeric_limits<float>::infinity();

// A closed window of StageClock and the speed it adds, pixels per second.
struct SpeedWindow {
  float from, to;
  float speed;
};

struct StripRule {
  BgTile* tiles;          // BgLayerTiles of them
  const int* picture;     // sprite object; nullptr for a picture nothing loads
  int width;              // tile width; every tile is BgTileHeight high
  bool setsX;             // whether every pass puts the tiles at x
  int x;
  bool sways;             // whether the tiles take their sideways speed
  int layoutTop;          // where tile 0 goes when the strip is laid out again
  const SpeedWindow* windows;
  int windowCount;
};

// The speed of a strip at `clock`: the sum of every window that holds it, so
// a clock exactly on a boundary gets both windows' speeds, and a clock in no
// window none.
float Strip_Speed(const StripRule& rule, float clock);
// One pass over the strip; a strip whose last tile has come down to the top
// of the screen starts over from its layout.
void Strip_Scroll(const StripRule& rule);
// Tile i at y = top - BgTileHeight * i.
void Strip_LayOutRows(BgTile* tiles, int top);

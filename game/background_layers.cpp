#include "game/background_layers.h"

BgTile BgLayers[BgLayerCount][BgLayerTiles];

#include "game/scenes.h"

void Title_Frame() { Scene_PresentEmptyFrame(); }
void LevelSelect_Frame() { Scene_PresentEmptyFrame(); }
void ShipSelect_Frame() { Scene_PresentEmptyFrame(); }

#include "game/scenes.h"

void Sc2Stage_Frame() { Scene_PresentEmptyFrame(); }

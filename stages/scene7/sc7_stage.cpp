#include "game/scenes.h"

void Sc7Stage_Frame() { Scene_PresentEmptyFrame(); }

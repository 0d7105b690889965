#include "game/scenes.h"

void Sc9Stage_Frame() { Scene_PresentEmptyFrame(); }

#include "game/scenes.h"

void Sc10Ending_Frame() { Scene_PresentEmptyFrame(); }

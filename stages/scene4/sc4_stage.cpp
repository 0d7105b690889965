#include "game/scenes.h"

void Sc4Stage_Frame() { Scene_PresentEmptyFrame(); }

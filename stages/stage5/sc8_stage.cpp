/*
 * Scene 8's frame step only presents an empty frame.
 */
#include "game/scenes.h"

void Sc8Stage_Frame() { Scene_PresentEmptyFrame(); }

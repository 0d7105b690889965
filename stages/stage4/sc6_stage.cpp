/*
 * Scene 6's frame step only presents an empty frame.
 */
#include "game/scenes.h"

void Sc6Stage_Frame() { Scene_PresentEmptyFrame(); }

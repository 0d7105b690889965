/*
 * Scene 3's frame only presents an empty frame through the shared scene routine.
 */
#include "game/scenes.h"

void Sc3Stage_Frame() { Scene_PresentEmptyFrame(); }

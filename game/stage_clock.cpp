#include "game/stage_clock.h"

float StageClock;
int SceneFrameCount;

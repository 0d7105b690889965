// The stages laid out as StageDef rows, found by their scene.
#pragma once

#include "stages/common/stage_road.h"

// The row of a scene's stage; null for a scene that is not a stage.
const StageDef* Stage_OfScene(int scene);

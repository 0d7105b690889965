// The second played stage, scene 3: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc3Stage;

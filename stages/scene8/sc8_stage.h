// The fifth and last played stage, scene 8: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc8Stage;

// The fourth played stage, scene 6: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc6Stage;

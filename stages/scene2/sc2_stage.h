// The first played stage, scene 2: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc2Stage;

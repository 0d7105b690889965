// The third played stage, scene 5: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc5Stage;

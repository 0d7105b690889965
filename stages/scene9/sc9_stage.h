// The stage of scene 9, which no scene leads to: its row of the stage road.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc9Stage;

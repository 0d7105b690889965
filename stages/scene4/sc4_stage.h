// The stage of scene 4, which no scene leads to; it hands over to scene 5.
#pragma once
#include "stages/common/stage_road.h"

extern const StageDef Sc4Stage;

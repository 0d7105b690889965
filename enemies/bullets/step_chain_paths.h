// The three chain paths that the bosses of scenes 5 and 6 share. Each first
// slides a segment sideways out of the boss, turns it downward, and then
// drifts it back across the field while it falls; they part company after
// their seventh band.
#pragma once

#include "enemies/bullets/step_chain.h"

extern const ChainPath Zor4Path;
extern const ChainPath Zor5Path;
extern const ChainPath Zor6Path;

// The bolts of the scene-7 boss: lines of six shots, each faster than the
// one before, drawn as flickering orange strokes between the shots.
#pragma once

#include "enemies/bullets/aimed_line.h"

constexpr int Sc7BoltShots = 6;

#define ZV_SC7_BOLT(set, muzzleX, turnSteps) ZV_AIMED_LINE_BOSS_DECLARE(set, Sc7BoltShots)
#include "stages/scene7/sc7_bolt_list.h"
#undef ZV_SC7_BOLT

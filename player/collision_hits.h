// The test of one weapon point against every target, in the table's order.
#pragma once

#include "player/collision_targets.h"

// Tests the point (px, py) of a shot of `kind` against every row and record,
// calling each hit's operation, scoring it and wearing down a hit boss.
// Enemies are not consumed: a record that is exploding is hit and scored
// again. Returns whether any boss was hit.
bool Collision_TestPoint(ShotKind kind, int px, int py);

// Every bullet set of the scene-7 boss: each moved then drawn in the
// frame's order, and each parked by the stage-content reset in the reset's
// order.
#pragma once

void Sc7BossSets_MoveAndDraw();
void Sc7BossSets_Park();

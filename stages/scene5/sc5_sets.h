// Every bullet set of the third stage's boss, as the stage uses them all
// at once: each moved then drawn in the frame's order, and each parked by
// the stage-content reset in the reset's order.
#pragma once

void Sc5Sets_MoveAndDraw();
// The reset's section of this boss: its sets in their order, each record
// in index order, drawing the random animation cells in that order.
void Sc5Sets_Park();

// The bullet sets owned by the common families, as one unit for the
// per-stage reset.
#pragma once

// Parks every record of every family bullet set, family after family in the
// reset's order and, within a family, set after set; the random animation
// cells are drawn in that order.
void FamilyBullets_ParkAll();

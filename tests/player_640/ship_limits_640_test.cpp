/*
 * Runs the shared limit checks against the small field's limits.
 */
#include "player/ship_limits.h"

namespace ship {
TEST_F(ShipTest, StopsAtTheLimitsOfTheSmallField) { CheckShipLimits({100, 480, 100, 420}); }
}  // namespace ship

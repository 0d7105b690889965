/*
 * Runs the shared limit checks against the full-size field's limits.
 */
#include "player/ship_limits.h"

namespace ship {
TEST_F(ShipTest, StopsAtTheLimitsOfTheFullSizeField) { CheckShipLimits({180, 560, 220, 540}); }
}  // namespace ship

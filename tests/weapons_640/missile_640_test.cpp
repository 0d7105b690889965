// On the 640x480 screen the missiles' field is x 100 to 540 and 480 high.
#include "weapons/missile_edges.h"

TEST(Missiles640, MissilesLeaveAtTheSmallFieldsEdges) { weapons::CheckMissileEdges(100, 540, 480); }

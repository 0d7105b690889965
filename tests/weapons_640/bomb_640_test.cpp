// On the 640x480 screen a bomb fragment leaves at that screen's edges.
#include "weapons/bomb_edges.h"

TEST(Bomb640, FragmentsLeaveAtTheSmallScreensEdges) { weapons::CheckFragmentEdges(640, 480); }

// Every SpiralStream set of the common families, one row each. Include with
// ZV_SPIRAL_STREAM defined. Columns: the set, its owner (a one-enemy
// family) and the owner's field that holds the set's counter, the launch
// offset from the owner's corner, the speed, the period and the counter's
// value on reaching it, the tick step (record k leaves at step x k), the
// turn (+1: heading k x 10 degrees, -1: its negative), the flight (+1 along
// the heading, -1 against it), the picture and the base of its draw angle
// (base less the heading in degrees), the margin beyond the field's top and
// left edges, and the left and top edges of the ship box (both end at 30).
// Every set is cleared by the bomb.
//               set              owner    counter       ox   oy   speed period wrap step turn flight picture   base margin boxLeft boxTop
ZV_SPIRAL_STREAM(Szak53LVall3013, Szak53L, fireCounterA, 35,  100, 110,  70,    0,   2,   -1,  -1,    VALL3013, 0,   30,    0,      10)
ZV_SPIRAL_STREAM(Szak53LVall3014, Szak53L, fireCounterB, 135, 100, 110,  70,    0,   2,   1,   1,     VALL3014, 360, 30,    0,      10)
ZV_SPIRAL_STREAM(Szak53RVall3013, Szak53R, fireCounterA, 35,  100, 110,  70,    0,   2,   -1,  -1,    VALL3013, 0,   30,    0,      10)
ZV_SPIRAL_STREAM(Szak53RVall3014, Szak53R, fireCounterB, 135, 100, 110,  70,    0,   2,   1,   1,     VALL3014, 360, 30,    0,      10)

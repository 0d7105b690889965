// Every AimedRing set of the common families, one row each. Include with
// ZV_AIMED_RING defined. Columns: the set, its owner family, the number of
// rings and their size, the launch offset from the owner's corner, the
// speed, the aim offset added to the ship's corner, the period, and ring r's
// tick as first + r x step; then the strip picture, the margin beyond the
// field's top and left edges, the left and top edges of the ship box (both
// end at 30), and the bound of the random start cell. Every set is cleared
// by the bomb.
//            set            owner    rings  size  ox   oy  speed  k   period  first  step  picture  margin  boxLeft  boxTop  anim
ZV_AIMED_RING(Szak52CVal3B,  Szak52C, 10,    12,   92,  32, 150,   20, 660,    60,    60,   VAL3,    16,     14,      24,     7)

// Every GradedColumn set of the common families, one row each. Include with
// ZV_GRADED_COLUMN defined. Columns: the set, its owner family and slot
// count, the picture and the left edge and width of its 30-pixel-tall cell,
// the launch offset from the owner slot, the sideways speed of every bullet
// (or, with a slant of +1 or -1, the falling speed times the slant), the
// margin above the field past which a bullet is freed, and the left edge of
// the ship box (dx from the ship's corner; the box spans dx up to 30 and dy
// 10 to 30). Every set is cleared by the bomb.
//               set              owner     n   picture  left  width  ox   oy   drift  slant  top  boxLeft
ZV_GRADED_COLUMN(Szak10Val15l,    Szak10,   3,  VAL15L,  0,    15,    27,  66,  0,     0,     16,  14)
ZV_GRADED_COLUMN(Szak9Val15l,     Szak9,    3,  VAL15L,  0,    15,    32,  54,  0,     0,     16,  14)
ZV_GRADED_COLUMN(Szak12Val15lA,   Szak12,   3,  VAL15L,  0,    15,    32,  70,  0,     0,     16,  14)
ZV_GRADED_COLUMN(Szak12Val15lB,   Szak12,   3,  VAL15L,  0,    15,    32,  67,  -8,    0,     16,  14)
ZV_GRADED_COLUMN(Szak12Val15lC,   Szak12,   3,  VAL15L,  0,    15,    32,  67,  8,     0,     16,  14)
ZV_GRADED_COLUMN(Szak12Val15lD,   Szak12,   3,  VAL15L,  0,    15,    32,  63,  -17,   0,     16,  14)
ZV_GRADED_COLUMN(Szak12Val15lE,   Szak12,   3,  VAL15L,  0,    15,    32,  63,  17,    0,     16,  14)
ZV_GRADED_COLUMN(Szak21AVal151l,  Szak21A,  3,  VAL151L, 0,    30,    50,  50,  0,     1,     30,  0)
ZV_GRADED_COLUMN(Szak21BVal151l,  Szak21B,  2,  VAL151L, 0,    30,    50,  50,  0,     1,     30,  0)
ZV_GRADED_COLUMN(Szak22AVal151l,  Szak22A,  3,  VAL151L, 30,   30,    10,  50,  0,     -1,    30,  0)
ZV_GRADED_COLUMN(Szak22BVal151l,  Szak22B,  2,  VAL151L, 30,   30,    10,  50,  0,     -1,    30,  0)

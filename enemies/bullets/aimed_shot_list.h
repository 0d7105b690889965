// Every AimedShot set of the common families, one row each, grouped by owner
// in the order the per-stage reset walks the families. Include with
// ZV_AIMED_SHOT defined. Columns: the set, its owner family and slot count,
// the launch offset from the owner slot, the speed (plus a random 0 to
// +R - 1), the aim offset k, the shape (Rotated30: the 30x30 VALL302 turned
// toward its heading, freed beyond the screen's sides, ship box dx 0..30,
// dy 10..30; Strip16: the 24-cell additive VAL16241, freed beyond the
// field's right edge, box dx 14..30, dy 24..30), the random range of the
// animation cell a stage starts with (0: cell 0), and whether that reset
// also puts the aim fields at rest. Every set is cleared by the bomb.
//            set               owner     n  ox  oy  speed  +R   k   shape      anim  clearsAim
ZV_AIMED_SHOT(Szak1LVall302,    Szak1L,   4, 15, 50, 100,   100, 15, Rotated30, 10,   true)
ZV_AIMED_SHOT(Szak1RVall302,    Szak1R,   4, 15, 50, 100,   100, 15, Rotated30, 10,   false)
ZV_AIMED_SHOT(Szak6AVall302,    Szak6A,   3, 25, 50, 130,   50,  15, Rotated30, 10,   false)
ZV_AIMED_SHOT(Szak6BVall302,    Szak6B,   3, 25, 50, 140,   50,  15, Rotated30, 0,    false)
ZV_AIMED_SHOT(Szak6CVall302,    Szak6C,   3, 25, 50, 150,   50,  15, Rotated30, 0,    false)
ZV_AIMED_SHOT(Szak13LVall302,   Szak13L,  3, 25, 30, 150,   50,  15, Rotated30, 10,   true)
ZV_AIMED_SHOT(Szak13RVall302,   Szak13R,  3, 25, 30, 150,   50,  15, Rotated30, 10,   true)
ZV_AIMED_SHOT(Szak30BVal16241,  Szak30B,  5, 42, 50, 210,   100, 22, Strip16,   10,   true)
ZV_AIMED_SHOT(Szak31BVal16241,  Szak31B,  5, 42, 50, 210,   100, 22, Strip16,   10,   true)
ZV_AIMED_SHOT(Szak32BVal16241,  Szak32B,  5, 42, 50, 210,   100, 22, Strip16,   10,   true)
ZV_AIMED_SHOT(Szak33BVal16241,  Szak33B,  5, 42, 50, 210,   100, 22, Strip16,   10,   true)

// Every AimedLine set of the common families, one row each, grouped by
// owner in the order the per-stage reset walks the families. Include with
// ZV_AIMED_LINE defined. Columns: the set, its owner family and the slot
// its first line fires from, the lines and records per line, the launch
// offset from the owner slot, the shape, the picture, then the speed of
// each record of a line, slowest first. Shapes:
//   Vall301Lines: aim offset 15, freed beyond the screen's sides as whole
//     lines, bomb clear, ship box dx 0..30, dy 10..30, active records drawn;
//   PerRecord: aim offset 22, freed beyond the field's right edge record by
//     record, bomb clear, box dx 10..30, dy 20..30, every record drawn;
//   WholeLine: as PerRecord but freed as whole lines and not by the bomb.
//            set                owner    slot lines n  ox  oy  shape         picture   speeds
ZV_AIMED_LINE(Szak6LVall301,     Szak6L,  0,   3,    5, 25, 25, Vall301Lines, VALL301,  260, 280, 300, 320, 340)
ZV_AIMED_LINE(Szak6LVal201A,     Szak6L,  0,   1,    4, 30, 50, PerRecord,    VAL201,   120, 160, 200, 240)
ZV_AIMED_LINE(Szak6LVal201B,     Szak6L,  1,   1,    5, 30, 50, PerRecord,    VAL201,   120, 160, 200, 240, 280)
ZV_AIMED_LINE(Szak6RVall301,     Szak6R,  0,   3,    5, 25, 25, Vall301Lines, VALL301,  260, 280, 300, 320, 340)
ZV_AIMED_LINE(Szak6RVal201A,     Szak6R,  0,   1,    4, 30, 50, PerRecord,    VAL201,   120, 160, 200, 240)
ZV_AIMED_LINE(Szak6RVal201B,     Szak6R,  1,   1,    5, 30, 50, PerRecord,    VAL201,   120, 160, 200, 240, 280)
ZV_AIMED_LINE(Szak13LVal201A,    Szak13L, 0,   1,    4, 30, 40, PerRecord,    VAL201,   120, 160, 200, 240)
ZV_AIMED_LINE(Szak13LVal201B,    Szak13L, 1,   1,    5, 30, 40, PerRecord,    VAL201,   120, 160, 200, 240, 280)
ZV_AIMED_LINE(Szak13RVal201A,    Szak13R, 0,   1,    4, 30, 40, PerRecord,    VAL201,   120, 160, 200, 240)
ZV_AIMED_LINE(Szak13RVal201B,    Szak13R, 1,   1,    5, 30, 40, PerRecord,    VAL201,   120, 160, 200, 240, 280)
ZV_AIMED_LINE(Szak30AVal20241A,  Szak30A, 0,   1,    4, 40, 50, PerRecord,    VAL20241, 230, 270, 310, 350)
ZV_AIMED_LINE(Szak30AVal20241B,  Szak30A, 1,   1,    5, 40, 50, PerRecord,    VAL20241, 200, 230, 260, 290, 340)
ZV_AIMED_LINE(Szak31AVal20241A,  Szak31A, 0,   1,    4, 40, 50, PerRecord,    VAL20241, 230, 270, 310, 350)
ZV_AIMED_LINE(Szak31AVal20241B,  Szak31A, 1,   1,    5, 40, 50, PerRecord,    VAL20241, 200, 230, 260, 290, 340)
ZV_AIMED_LINE(Szak32AVal20241A,  Szak32A, 0,   1,    4, 40, 50, PerRecord,    VAL20241, 80, 100, 120, 140)
ZV_AIMED_LINE(Szak32AVal20241B,  Szak32A, 1,   1,    5, 40, 50, PerRecord,    VAL20241, 80, 100, 120, 140, 160)
ZV_AIMED_LINE(Szak33AVal20241A,  Szak33A, 0,   1,    4, 40, 50, PerRecord,    VAL20241, 80, 100, 120, 140)
ZV_AIMED_LINE(Szak33AVal20241B,  Szak33A, 1,   1,    5, 40, 50, PerRecord,    VAL20241, 80, 100, 120, 140, 160)
ZV_AIMED_LINE(Szak40AVal20241A,  Szak40A, 0,   1,    4, 50, 50, WholeLine,    VAL20241, 260, 280, 300, 320)
ZV_AIMED_LINE(Szak40AVal20241B,  Szak40A, 1,   1,    5, 50, 50, WholeLine,    VAL20241, 260, 280, 300, 320, 340)
ZV_AIMED_LINE(Szak41AVal20241A,  Szak41A, 0,   1,    4, 50, 50, WholeLine,    VAL20241, 260, 280, 300, 320)
ZV_AIMED_LINE(Szak41AVal20241B,  Szak41A, 1,   1,    5, 50, 50, WholeLine,    VAL20241, 260, 280, 300, 320, 340)

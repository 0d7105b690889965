// The boss's AimedLine sets, in the order the stage-content reset parks
// them: the darts, then the turned lines. Include with ZV_SC5_LINE defined.
// Columns: the set, its records, the launch point from the boss's corner
// (x as 205 plus or less a spread, the middle between the two muzzles of
// the turned lines), the turn in 30-degree steps (+ turns clockwise on the
// screen), the speeds of its records and the sideways slide.
//          set            n  x          y    turn  speeds  slide
ZV_SC5_LINE(Sc5Vall3011Y,  5, 205 - 100, 100, 0,    Dart,   None)
ZV_SC5_LINE(Sc5Vall3011Z,  5, 205 + 100, 100, 0,    Dart,   None)
ZV_SC5_LINE(Sc5Vall3011AA, 5, 205 - 130, 140, 0,    Dart,   None)
ZV_SC5_LINE(Sc5Vall3011AB, 5, 205 + 130, 140, 0,    Dart,   None)
ZV_SC5_LINE(Sc5Vall3011AC, 8, 205 - 100, 100, 0,    Dart,   Left)
ZV_SC5_LINE(Sc5Vall3011AD, 8, 205 + 100, 100, 0,    Dart,   Right)
ZV_SC5_LINE(Sc5Vall3011A,  5, 205 - 120, 100, +5,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011B,  5, 205 - 120, 100, +4,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011C,  5, 205 - 120, 100, +3,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011D,  5, 205 - 120, 100, +2,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011E,  5, 205 - 120, 100, +1,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011F,  5, 205 - 120, 100, 0,    Line,   None)
ZV_SC5_LINE(Sc5Vall3011G,  5, 205 - 120, 100, -1,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011H,  5, 205 - 120, 100, -2,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011I,  5, 205 - 120, 100, -3,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011J,  5, 205 - 120, 100, -4,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011K,  5, 205 - 120, 100, -5,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011L,  5, 205 - 120, 100, -6,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011M,  5, 205 + 120, 100, -5,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011N,  5, 205 + 120, 100, -4,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011O,  5, 205 + 120, 100, -3,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011P,  5, 205 + 120, 100, -2,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011Q,  5, 205 + 120, 100, -1,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011R,  5, 205 + 120, 100, 0,    Line,   None)
ZV_SC5_LINE(Sc5Vall3011S,  5, 205 + 120, 100, +1,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011T,  5, 205 + 120, 100, +2,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011U,  5, 205 + 120, 100, +3,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011V,  5, 205 + 120, 100, +4,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011W,  5, 205 + 120, 100, +5,   Line,   None)
ZV_SC5_LINE(Sc5Vall3011X,  5, 205 + 120, 100, +6,   Line,   None)

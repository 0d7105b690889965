// Every AimedFan set of the common families, one row each. Include with
// ZV_AIMED_FAN defined, and ZV_AIMED_FAN_SELF for the sets whose Fire does
// its own launching and that have no FireOne of their own. Columns: the
// set, its owner family (fans leave from slot 0), the records (5 groups of
// records / 5), the launch offset from the owner's corner, the speed, the
// aim offset added to the ship's corner, the period and the 5 group ticks,
// the picture and its look, the margin beyond the field's top and left
// edges past which a shot is freed, the left and top edges of the ship box
// (dx and dy from the ship's corner; both end at 30), and the bound of the
// random animation cell a stage starts with (0: cell 0). The middle place
// (2) of a group flies on the aim; every set is cleared by the bomb.
//                 set              owner    n    ox   oy   speed  k   period  T0  T1   T2   T3   T4   picture  look    margin boxLeft boxTop anim
ZV_AIMED_FAN_SELF(Szak6LVal1,      Szak6L,  25,  32,  40,  180,   20, 250,    40, 80,  120, 160, 200, VAL1,    Strip,  16,    14,     24,    0)
ZV_AIMED_FAN_SELF(Szak6RVal1,      Szak6R,  25,  32,  40,  180,   20, 250,    40, 80,  120, 160, 200, VAL1,    Strip,  16,    14,     24,    0)
ZV_AIMED_FAN(     Szak52LVall302,  Szak52L, 25,  85,  120, 220,   15, 260,    40, 80,  120, 160, 200, VALL302, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak52LVall301A, Szak52L, 15,  5,   120, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak52LVall301B, Szak52L, 15,  165, 120, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak52RVall302,  Szak52R, 25,  85,  120, 220,   15, 260,    40, 80,  120, 160, 200, VALL302, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak52RVall301A, Szak52R, 15,  5,   120, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak52RVall301B, Szak52R, 15,  165, 120, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak51Vall302,   Szak51,  25,  105, 130, 220,   15, 260,    40, 80,  120, 160, 200, VALL302, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak51Vall301A,  Szak51,  15,  25,  130, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak51Vall301B,  Szak51,  15,  185, 130, 220,   15, 100,    20, 40,  60,  80,  100, VALL301, Turned, 30,    0,      10,    7)
ZV_AIMED_FAN(     Szak51Val3A,     Szak51,  25,  112, 70,  150,   20, 370,    60, 120, 180, 240, 300, VAL3,    Strip,  16,    14,     24,    7)
ZV_AIMED_FAN(     Szak51Val3B,     Szak51,  25,  2,   70,  160,   20, 370,    60, 120, 180, 240, 300, VAL3,    Strip,  16,    14,     24,    7)
ZV_AIMED_FAN(     Szak51Val3C,     Szak51,  25,  222, 70,  160,   20, 370,    60, 120, 180, 240, 300, VAL3,    Strip,  16,    14,     24,    7)
ZV_AIMED_FAN(     Szak52CVal3A,    Szak52C, 25,  92,  70,  130,   20, 430,    70, 140, 210, 280, 350, VAL3,    Strip,  16,    14,     24,    7)

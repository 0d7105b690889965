// Every DropPair set of the common families, one row each. Include with
// ZV_DROP_PAIR defined. Columns: the set, its owner (a one-enemy family),
// the period, the left and right drops' x and their y from the owner's
// corner, the falling speed, the drift of each drop away from its partner
// (0: the plain variant), and the left edges of the left and right drops'
// cells in VAL405. Every set starts its pairs at the ticks 10, 20, 30, 70,
// 80, 90, 130, 140, 150 and 160, kills the ship with a drop 0 to 20 pixels
// right of and below the ship's corner, and is cleared by the bomb.
//           set              owner    period  left  right  y     fall  drift  leftCell  rightCell
ZV_DROP_PAIR(Szak51Val405A,   Szak51,  150,    60,   140,   130,  280,  0,     120,      120)
ZV_DROP_PAIR(Szak51Val405B,   Szak51,  150,    60,   140,   130,  250,  120,   80,       160)
ZV_DROP_PAIR(Szak52CVal405A,  Szak52C, 150,    40,   120,   130,  280,  0,     120,      120)
ZV_DROP_PAIR(Szak52CVal405B,  Szak52C, 150,    40,   120,   130,  250,  120,   80,       160)

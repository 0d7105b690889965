// Every CurlingWhip set of the common families, one row each, in the order
// the per-stage reset walks their owners. Include with ZV_CURLING_WHIP
// defined. Columns: the set, its owner and groups (one per owner slot), the
// muzzle from the owner's corner, the sense (-1 flies against its heading,
// starting down-left; +1 along it, starting down-right), the speeds of
// segments 0 to 6, the turn per move as a divisor of pi, the turn limit,
// and the pictures of segments 0 to 5 and of segment 6.
//              set               owner    groups  ox   oy   sense  speeds      turn   limit  body       head
ZV_CURLING_WHIP(Szak10Vall3015,   Szak10,  3,      20,  20,  -1,    kSzak10,    160,   17,    VALL3015,  VALL3015)
ZV_CURLING_WHIP(Szak10Vall3016,   Szak10,  3,      20,  20,  +1,    kSzak10,    160,   17,    VALL3016,  VALL3016)
ZV_CURLING_WHIP(Szak50LVall3017,  Szak50L, 1,      85,  10,  -1,    kSzak50L,   140,   35,    VAL3017A,  VALL3017)
ZV_CURLING_WHIP(Szak50LVall3018,  Szak50L, 1,      85,  10,  +1,    kSzak50L,   140,   35,    VAL3018A,  VALL3018)
ZV_CURLING_WHIP(Szak50RVall3017,  Szak50R, 1,      85,  10,  -1,    kSzak50R,   140,   35,    VAL3017A,  VALL3017)
ZV_CURLING_WHIP(Szak50RVall3018,  Szak50R, 1,      85,  10,  +1,    kSzak50R,   140,   35,    VAL3018A,  VALL3018)

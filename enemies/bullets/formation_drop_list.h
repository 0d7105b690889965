// Every FormationDrop set of the single enemies, one row each, in the order
// the per-stage reset walks their owners. Include with ZV_FORMATION_DROP
// defined. Columns: the set, its owner, the block (positions and drifts,
// formation_drop_sets.cpp), the falling speed, the picture with its cells
// and its blit. Every set is cleared by the bomb and kills the ship in the
// box dx 10 to 30, dy 20 to 30.
//                set               owner     n  block            fall  picture    cells  blit
ZV_FORMATION_DROP(Szak53LVal20241,  Szak53L,  4, kSquare,         140,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak53RVal20241,  Szak53R,  4, kSquare,         140,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak50LVal20241,  Szak50L,  4, kOpeningSquare,  150,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak50RVal20241,  Szak50R,  4, kOpeningSquare,  140,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak54LVal20241,  Szak54L,  6, kOpeningColumns, 150,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak54RVal20241,  Szak54R,  6, kOpeningColumns, 150,  VAL20241,  24,    Add)
ZV_FORMATION_DROP(Szak60Val201,     Szak60,   6, kClosingColumns, 180,  VAL201,    7 ,    Keyed)

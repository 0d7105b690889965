// The scene-7 boss's bolts: lines of six shots from one of two muzzles,
// aimed at the ship and turned by whole 12-degree steps. Include with
// ZV_SC7_BOLT defined. Columns: the set, the muzzle's x from the boss's
// left, the turn in 12-degree steps.
//          set      muzzle x  turn
ZV_SC7_BOLT(Sc7BoltA, 205,     -1)
ZV_SC7_BOLT(Sc7BoltB, 245,     +1)
ZV_SC7_BOLT(Sc7BoltC, 205,     -2)
ZV_SC7_BOLT(Sc7BoltD, 245,     +2)
ZV_SC7_BOLT(Sc7BoltE, 205,     -3)
ZV_SC7_BOLT(Sc7BoltF, 245,     +3)

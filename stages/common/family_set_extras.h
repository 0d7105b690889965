// The family-set calls that depend on the mode flags and that more than one
// stage makes alike.
#pragma once

// Made after the family sets by the roads of scenes 2 and 7, calls that
// only other mode flags than the title's reach. With ModeFlagB 1:
// Szak51Val3A moved and drawn and the Szak53 drops moved once more; with
// ModeFlagA other than 1: the Vall302 sets of Szak1L, Szak1R and Szak6A
// moved once more.
void FamilySets_ModeFlagExtras();

// Szak51's side fans under ModeFlagB 1; otherwise its middle fan and its
// drops. Each moved then drawn, in the family sets of scenes 4 and 7.
void FamilySets_Szak51FansByModeFlag();

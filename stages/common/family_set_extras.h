// The family sets' extra calls that only other mode flags than the title's
// reach, made after the family sets by the roads of scenes 2 and 7.
#pragma once

// With ModeFlagB 1: Szak51Val3A moved and drawn and the Szak53 drops moved
// once more; with ModeFlagA other than 1: the Vall302 sets of Szak1L, Szak1R
// and Szak6A moved once more.
void FamilySets_ModeFlagExtras();

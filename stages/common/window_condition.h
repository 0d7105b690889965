// What a window of a time line or of a boss's attack schedule may stand
// under: the mode flags (play itself sets ModeFlagA 1 and ModeFlagB 0) or the
// Difficulty (play sets 1 or 3). Each test is written once, here.
#pragma once

enum class WindowCondition {
  Always,
  A1,
  A2,
  B1,
  BNot1,
  BNot0,
  ANot1,
  A2OrB1,
  Difficulty1,
  Difficulty3,
  Difficulty2Or3,
};

bool WindowCondition_Holds(WindowCondition when);

// The time-line rows of the crossing pairs Szak6L/R and Szak13L/R, which
// fire their straight shots in a fixed order of flags: the left one's first
// two under ModeFlagB 1, the right one's first and last. Include after
// time_line.h and the families' and sets' headers.
#pragma once

// `left301` and `right301` are empty, or ZV_WITH_SZAK6L_VALL301 and
// ZV_WITH_SZAK6R_VALL301 for a window that also fires the Vall301 lines.
#define ZV_SZAK6_PAIR_WINDOWS(lo, hi, left301, right301)                           \
  {lo, hi, {Szak6L_Spawn left301}},                                                \
      {lo, hi, {Szak6LVal12A_Fire, Szak6LVal12B_Fire}, WindowCondition::B1},       \
      {lo, hi, {Szak6LVal12C_Fire}},                                               \
      {lo, hi, {Szak6R_Spawn right301}},                                           \
      {lo, hi, {Szak6RVal12A_Fire}, WindowCondition::B1},                          \
      {lo, hi, {Szak6RVal12B_Fire}},                                               \
      {lo, hi, {Szak6RVal12C_Fire}, WindowCondition::B1}
#define ZV_WITH_SZAK6L_VALL301 , Szak6LVall301_Fire
#define ZV_WITH_SZAK6R_VALL301 , Szak6RVall301_Fire

#define ZV_SZAK13_PAIR_WINDOWS(lo, hi)                                             \
  {lo, hi, {Szak13L_Spawn, Szak13LVall302_Fire}},                                  \
      {lo, hi, {Szak13LVal13A_Fire, Szak13LVal13B_Fire}, WindowCondition::B1},     \
      {lo, hi, {Szak13LVal13C_Fire}},                                              \
      {lo, hi, {Szak13R_Spawn, Szak13RVall302_Fire}},                              \
      {lo, hi, {Szak13RVal13A_Fire}, WindowCondition::B1},                         \
      {lo, hi, {Szak13RVal13B_Fire}},                                              \
      {lo, hi, {Szak13RVal13C_Fire}, WindowCondition::B1}

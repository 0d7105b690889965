// The angles the tests compare headings with, in radians as float.
#pragma once
#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg = kPi / 180;  // one degree

// The Windows virtual-key codes that the key messages carry and the keyboard
// state is kept by. A letter or digit key's code is its capital character
// ('A' to 'Z', '0' to '9').
#pragma once

constexpr int VkBack = 8, VkTab = 9, VkReturn = 13;
constexpr int VkShift = 16, VkControl = 17, VkAlt = 18, VkPause = 19, VkCapital = 20;
constexpr int VkEscape = 27, VkSpace = 32;
constexpr int VkPrior = 33, VkNext = 34, VkEnd = 35, VkHome = 36;
constexpr int VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40;
constexpr int VkInsert = 45, VkDelete = 46;
constexpr int VkNumpad0 = 96;  // to VkNumpad0 + 9
constexpr int VkF1 = 112;      // to VkF1 + 11
constexpr int VkF2 = VkF1 + 1, VkF5 = VkF1 + 4, VkF6 = VkF1 + 5;

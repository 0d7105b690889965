// The texts of the error boxes the headless backend recorded, as UTF-8, for
// tests that compare them with the messages as written.
#pragma once
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless.h"

inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> out;
  for (const auto& b : plat::headless::Boxes()) out.push_back(plat::Cp932ToUtf8(b.text));
  return out;
}

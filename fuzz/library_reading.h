// What the C library reads from a number file: the leading decimal number of
// its first `limit` bytes, held to the int range. The game's readers of such
// files must agree with it whatever the file holds.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzzing {

inline int LibraryReading(const uint8_t* data, std::size_t size, std::size_t limit) {
  const std::string text(reinterpret_cast<const char*>(data), size < limit ? size : limit);
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace fuzzing

#pragma once
// A seeded generator, so that every build paints the same pictures: each
// picture seeds its own from its stem.

#include <cstdint>
#include <string_view>

namespace assetmaker {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // FNV-1a of the text.
  explicit Random(std::string_view seedText) : state_(14695981039346656037ull) {
    for (const char c : seedText) {
      state_ ^= static_cast<unsigned char>(c);
      state_ *= 1099511628211ull;
    }
  }

  // SplitMix64.
  std::uint32_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // 0 <= Unit() < 1.
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
  float Range(float low, float high) { return low + (high - low) * Unit(); }
  // 0 <= Below(n) < n, for n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_;
};

}  // namespace assetmaker

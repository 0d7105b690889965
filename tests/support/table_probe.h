// A fixed table a test watches: its bytes before and after a call tell
// whether the call wrote it.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

struct Probe {
  const void* at = nullptr;
  size_t size = 0;

  template <class T, size_t N>
  Probe(T (&table)[N]) : at(table), size(sizeof table) {}
  Probe() = default;

  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> b(size);
    if (size) std::memcpy(b.data(), at, size);
    return b;
  }
};

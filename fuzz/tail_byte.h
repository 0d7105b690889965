// Targets whose input is a whole file take their other choices from the
// file's last bytes: readers mostly ignore what lies behind their data, so
// the choices and the file's contents mutate together.
#pragma once
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The k-th byte from the input's end (0 past its start).
inline uint8_t TailByte(const uint8_t* data, std::size_t size, std::size_t k) {
  return k < size ? data[size - 1 - k] : 0;
}

}  // namespace fuzzing

#pragma once
// Appends fixed-width integers to a byte buffer, for the file formats the
// maker writes (BMP and WAV are little-endian, MIDI is big-endian).

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetmaker {

class ByteWriter {
 public:
  void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  void U8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void Le16(unsigned value) { PutLe(value, 2); }
  void Le32(std::uint32_t value) { PutLe(value, 4); }
  void Be16(unsigned value) { PutBe(value, 2); }
  void Be32(std::uint32_t value) { PutBe(value, 4); }
  void Bytes(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  void PutLe(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void PutBe(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace assetmaker

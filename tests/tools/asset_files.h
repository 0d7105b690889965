/*
 * Reads back what the asset maker produces: whole files as byte vectors, little- and big-endian
 * integers inside them, the tab-separated asset table as rows, and 24-bit BMP pictures as
 * top-row-first pixel grids. ReadBytes feeds ParseBmp, and Le and Be do every header field lookup
 * through at(), so a read past the data throws rather than returning a value. ReadTable and BinDir
 * find their files through the ZV_SOURCE_DIR and ZV_BIN_DIR macros.
 */
#pragma once
// Readers for the files the asset maker writes, written apart from the maker
// so that the tests check its output against the formats, not against itself.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace assettest {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, since the stream reports its end at once.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int count) {
  std::uint32_t v = 0;
  // Builds from the highest byte down: bytes 34 12 with count 2 give 0x1234.
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return v;
}

inline std::uint32_t Be(const std::vector<std::uint8_t>& b, std::size_t at, int count) {
  std::uint32_t v = 0;
  // Most significant byte first: bytes 12 34 with count 2 give 0x1234.
  for (int i = 0; i < count; ++i) v = (v << 8) | b.at(at + i);
  return v;
}

// One row of tools/assetmaker/assets.tsv.
struct TableRow {
  std::string stem, role, style;
  int width = 0, height = 0, columns = 1, rows = 1;
  bool alsoAtRoot = false;
};

inline std::vector<TableRow> ReadTable() {
  std::ifstream in(std::string(ZV_SOURCE_DIR) + "/tools/assetmaker/assets.tsv");
  std::vector<TableRow> table;
  std::string line;
  // The first line names the columns and is dropped.
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::string field;
    std::istringstream fields(line);
    while (std::getline(fields, field, '\t')) f.push_back(field);
    // A row without exactly eight tab-separated fields is skipped; the sixth column is not read.
    if (f.size() != 8) continue;
    TableRow row;
    row.stem = f[0];
    row.width = std::stoi(f[1]);
    row.height = std::stoi(f[2]);
    row.role = f[3];
    // The cells column is "CxR", e.g. "16x1" gives 16 columns and 1 row; stoi throws on a
    // non-number.
    row.columns = std::stoi(f[4].substr(0, f[4].find('x')));
    row.rows = std::stoi(f[4].substr(f[4].find('x') + 1));
    row.style = f[6];
    // Only the exact text "yes" sets alsoAtRoot.
    row.alsoAtRoot = f[7] == "yes";
    table.push_back(row);
  }
  return table;
}

struct Pixel {
  int r = 0, g = 0, b = 0;
  bool operator==(const Pixel&) const = default;
  bool IsKey() const { return r == 0 && g == 0 && b == 0; }
  // What a 5:6:5 screen keys out: every channel below its lowest step.
  bool TransparentOn565() const { return r < 8 && g < 4 && b < 8; }
};

// A 24-bit uncompressed BMP, read from its headers; pixels top row first.
struct Bmp {
  bool valid = false;
  std::string problem;
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

inline Bmp ParseBmp(const std::vector<std::uint8_t>& b) {
  Bmp bmp;
  // Records why the parse stopped and returns the Bmp with valid still false.
  auto fail = [&](const std::string& why) {
    bmp.problem = why;
    return bmp;
  };
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return fail("no BM header");
  // Bytes 2 to 5 hold the whole file's size.
  if (Le(b, 2, 4) != b.size()) return fail("file size field differs from the file");
  const std::uint32_t offset = Le(b, 10, 4);
  // The info header's own size, 40, sits at offset 14.
  if (Le(b, 14, 4) != 40) return fail("not a BITMAPINFOHEADER");
  const auto width = static_cast<std::int32_t>(Le(b, 18, 4));
  const auto height = static_cast<std::int32_t>(Le(b, 22, 4));
  if (Le(b, 26, 2) != 1 || Le(b, 28, 2) != 24) return fail("not 24 bits per pixel");
  if (Le(b, 30, 4) != 0) return fail("compressed");
  // A positive height means the rows are stored bottom row first; a negative (top-down) height is
  // rejected here.
  if (width <= 0 || height <= 0) return fail("not a bottom-up picture");
  // Each stored row is padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to
  // 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (offset + stride * height > b.size()) return fail("pixel rows run past the file");
  bmp.width = width;
  bmp.height = height;
  bmp.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The file's first row is the picture's bottom, so output row y comes from stored row height −
    // 1 − y.
    const std::size_t row = offset + stride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t p = row + static_cast<std::size_t>(x) * 3;
      // Each pixel is stored as blue, green, red.
      bmp.pixels[static_cast<std::size_t>(y) * width + x] = {b[p + 2], b[p + 1], b[p]};
    }
  }
  bmp.valid = true;
  return bmp;
}

inline std::filesystem::path BinDir() { return ZV_BIN_DIR; }

}  // namespace assettest

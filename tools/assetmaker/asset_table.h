#pragma once
// The list of pictures the game loads, with the size and cell layout of each,
// read from assets.tsv beside the maker's sources.

#include <string>
#include <vector>

namespace assetmaker {

struct AssetRow {
  std::string stem;   // file name without ".BMP", case kept
  int width = 0;      // holds every source rectangle the game copies out of it
  int height = 0;
  std::string role;   // which painter draws it
  int columns = 1;    // the picture is a grid of equal cells
  int rows = 1;
  float hue = 0;      // degrees; tells families of pictures apart
  std::string style;  // the painter's variant, "-" for none
  bool alsoAtRoot = false;  // also written to the output folder itself

  int cellWidth() const { return width / columns; }
  int cellHeight() const { return height / rows; }
  int cellCount() const { return columns * rows; }
};

// Columns, tab-separated after one header line:
// stem, width, height, role, cells ("CxR"), hue, style, root ("yes"/"no").
// Throws std::runtime_error naming the line of a malformed row.
std::vector<AssetRow> ReadAssetTable(const std::string& path);

}  // namespace assetmaker

/*
 * Reads the asset table line by line, skipping the first line and blank lines, and splits each
 * remaining line on tabs into eight fields that become one AssetRow. Each field is checked as it
 * is parsed: whole numbers, a CxR cell field, a yes/no root flag, and a size that divides evenly
 * into cells. Any failure in a row is rethrown as std::runtime_error prefixed with the path and
 * the line number.
 */
#include "asset_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetmaker {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// std::stoi throws on text without digits or out of int range. Trailing text such as "12px" leaves
// used at 2 of 4 and is rejected here.
int ToInt(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument(what + " is not a number: " + text);
  return value;
}

AssetRow ParseRow(const std::vector<std::string>& f) {
  if (f.size() != 8) throw std::invalid_argument("expected 8 tab-separated columns");
  AssetRow row;
  row.stem = f[0];
  row.width = ToInt(f[1], "width");
  row.height = ToInt(f[2], "height");
  row.role = f[3];
  // "16x2" gives 16 columns and 2 rows. In "4x4x4" the first x splits the field, and "4x4" then
  // fails as the row count.
  const std::size_t x = f[4].find('x');
  if (x == std::string::npos) throw std::invalid_argument("cells must read CxR: " + f[4]);
  row.columns = ToInt(f[4].substr(0, x), "cell columns");
  row.rows = ToInt(f[4].substr(x + 1), "cell rows");
  row.hue = static_cast<float>(ToInt(f[5], "hue"));
  row.style = f[6];
  if (f[7] != "yes" && f[7] != "no") throw std::invalid_argument("root must be yes or no");
  row.alsoAtRoot = f[7] == "yes";
  // Exact division keeps cellWidth and cellHeight whole: a width of 100 over 3 columns leaves 1
  // and is rejected.
  if (row.stem.empty() || row.width <= 0 || row.height <= 0 || row.columns <= 0 || row.rows <= 0 ||
      row.width % row.columns != 0 || row.height % row.rows != 0)
    throw std::invalid_argument("size does not divide into the cells");
  return row;
}

}  // namespace

std::vector<AssetRow> ReadAssetTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the asset table " + path);
  std::vector<AssetRow> table;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Blank lines are still counted, so reported line numbers match the file.
    if (lineNumber == 1 || line.empty()) continue;  // header
    try {
      table.push_back(ParseRow(SplitTabs(line)));
    } catch (const std::exception& e) {
      // This also catches the std::out_of_range that std::stoi can throw.
      throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  return table;
}

}  // namespace assetmaker

// The table and the game agree: every file the game loads is made, under the
// exact name it asks for, and the table makes no picture the game never asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "asset_files.h"

using namespace assettest;

namespace {

const char* const kGameLoads[] = {
#define ZV_SPRITE_ASSET(name, stem) "IMAGE/" stem ".BMP",
#define ZV_SOUND_ASSET(name, file) file,
#include "game/asset_load_list.h"
#undef ZV_SPRITE_ASSET
#undef ZV_SOUND_ASSET
};

// Loaded outside the start-up list: the difficulty screen's ship picture, and
// the ship-selection screen's two ships from the program folder itself.
const char* const kShipLoads[] = {"IMAGE/MYME1.BMP", "MYME1.BMP", "MYME2.BMP"};

}  // namespace

TEST(GameLoadList, TheTableMakesEveryPictureTheGameLoadsAndNoOther) {
  EXPECT_EQ(std::size(kGameLoads), 162u);  // 160 picture loads and 2 sounds
  std::set<std::string> asked(std::begin(kShipLoads), std::end(kShipLoads));
  for (const char* file : kGameLoads) asked.insert(file);

  // What the table makes (its files are checked by the picture tests).
  std::set<std::string> made;
  for (const TableRow& row : ReadTable()) {
    made.insert("IMAGE/" + row.stem + ".BMP");
    if (row.alsoAtRoot) made.insert(row.stem + ".BMP");
    EXPECT_TRUE(asked.count("IMAGE/" + row.stem + ".BMP") || asked.count(row.stem + ".BMP"))
        << row.stem << " is made but the game never loads it";
  }
  for (const std::string& file : asked) {
    if (file.ends_with(".BMP"))
      EXPECT_TRUE(made.count(file)) << file << " has no row in the table";  // names compared case and all
    else
      EXPECT_TRUE(std::filesystem::is_regular_file(BinDir() / file)) << file;
  }
}

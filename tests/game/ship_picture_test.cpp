// The ship picture: every scene that flies the ship starts with it loaded,
// also a replay begun on the title, before the difficulty screen ever ran.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace fs = std::filesystem;
namespace hl = plat::headless;

class ShipPicture : public GameFixture {
 protected:
  void StartOnTheTitle(const std::string& folder = ZV_BIN_DIR "/") {
    ShipSprite = 0;
    Start(folder);
    RunFrames(2);
    ASSERT_EQ(SceneNumber, 1);
  }
};

TEST_F(ShipPicture, AReplayBegunOnTheTitleDrawsTheShip) {
  StartOnTheTitle();
  // A recorded path that keeps the ship level in the middle of the field.
  for (int i = 0; i < 100; ++i) ReplayBuffer[i] = {PlayerTiltLevel, 300.0f, 300.0f};
  PressKey('R');
  RunFrames(3);
  ASSERT_EQ(SceneNumber, 2);
  ASSERT_NE(ShipSprite, 0);
  EXPECT_TRUE(hl::Boxes().empty());
  const AreaMatch m = MatchArea(SnapshotPresented(), 300, 300, ShipSprite, 60 * PlayerTiltLevel, 0,
                                60 * PlayerTiltLevel + 60, 70, ClipRect);
  EXPECT_GT(m.compared, 0);
  EXPECT_EQ(m.mismatches, 0);
}

// Without its file the stage shows one box when it starts, not one a frame,
// and the difficulty screen's own load is the only other.
TEST_F(ShipPicture, AMissingPictureShowsOneBoxPerStageStart) {
  fs::path dir = fs::temp_directory_path() / ("zv-noship-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "IMAGE");
  for (const auto& e : fs::directory_iterator(fs::path(ZV_BIN_DIR) / "IMAGE"))
    if (e.path().filename() != "MYME1.BMP") fs::create_symlink(e.path(), dir / "IMAGE" / e.path().filename());
  fs::create_directory_symlink(fs::path(ZV_BIN_DIR) / "SOUND", dir / "SOUND");
  StartOnTheTitle(dir.string() + "/");
  ASSERT_TRUE(hl::Boxes().empty());
  PressKey('R');
  RunFrames(30);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(ShipSprite, 0);
  EXPECT_EQ(hl::Boxes().size(), 1u);
  PressKey('R');
  RunFrames(30);
  EXPECT_EQ(hl::Boxes().size(), 2u) << "the restarted stage tries once more";
  fs::remove_all(dir);
}

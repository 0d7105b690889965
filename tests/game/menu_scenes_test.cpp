// The asset load, the title and the difficulty screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/sprite_assets.h"
#include "platform/encoding.h"
#include "platform/virtual_keys.h"
#include "support/game_fixture.h"
#include "support/menu_layout_checks.h"
#include "support/picture_checks.h"

namespace fs = std::filesystem;
namespace hl = plat::headless;


class AssetLoad : public GameFixture {};

TEST_F(AssetLoad, PicturesTakeObjectsFourTo163InListOrder) {
  // Start loads the pictures from the program folder; with all files present it shows no box.
  Start();
  EXPECT_TRUE(hl::Boxes().empty());
  // The list's pictures take objects 4 to 163, 160 objects; VAL402, loaded twice, takes 108 and
  // 109.
  EXPECT_EQ(SpriteAssets::ZBAK1B, 4);
  EXPECT_EQ(SpriteAssets::VAL402, 108);
  EXPECT_EQ(SpriteAssets::VAL402_2, 109) << "VAL402 is loaded twice";
  EXPECT_EQ(SpriteAssets::ZFIRE2, 154);
  // The sounds take no sprite object, so BBACK1S follows ZFIRE2 directly at 155.
  EXPECT_EQ(SpriteAssets::BBACK1S, 155) << "the sounds take no sprite object";
  EXPECT_EQ(SpriteAssets::CONTINU1, 163);
  EXPECT_EQ(HiScore, 500);
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(ClipRect.left, ScreenLayout.fieldLeft);
  EXPECT_EQ(ClipRect.right, ScreenLayout.fieldRight);
}

TEST_F(AssetLoad, MissingPicturesShowOneBoxPerLoadAndTheGameGoesOn) {
  // A copy of the program's files without VAL402 (loaded twice) and TITLEC.
  fs::path dir = fs::temp_directory_path() / ("zv-assets-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "IMAGE");
  for (const auto& e : fs::directory_iterator(fs::path(ZV_BIN_DIR) / "IMAGE")) {
    std::string name = e.path().filename().string();
    // Every picture but VAL402 and TITLEC is linked in; VAL402's two loads and TITLEC's one make
    // the three boxes expected below.
    if (name != "VAL402.BMP" && name != "TITLEC.BMP") fs::create_symlink(e.path(), dir / "IMAGE" / name);
  }
  fs::create_directory_symlink(fs::path(ZV_BIN_DIR) / "SOUND", dir / "SOUND");
  // Start takes a folder prefix ending in a slash, like the default ZV_BIN_DIR "/".
  Start(dir.string() + "/");
  auto boxes = hl::Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& box : boxes)
    EXPECT_EQ(box.text, "qzDraw::LoadObject : " + plat::Utf8ToCp932("BMPファイルを読み込めません"));
  EXPECT_EQ(SpriteAssets::VAL402, 0);
  EXPECT_EQ(SpriteAssets::VAL402_2, 0);
  EXPECT_EQ(SpriteAssets::TITLEC, 0);
  // The failed loads took no number, so VAL404 moves up to 108, where the first VAL402 sits when
  // all files are present.
  EXPECT_EQ(SpriteAssets::VAL404, 108) << "a failed load leaves its number free for the next";
  // The title draws sprite object 0 in place of its picture and runs on.
  RunFrames(3);
  EXPECT_EQ(SceneNumber, 1);
  fs::remove_all(dir);
}

class Menus : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // After Start and one frame, the title's first frame has run before each test begins.
    Start();
    RunFrames(1);
  }
};

TEST_F(Menus, EnterLeadsToTheDifficultyScreenThroughTheDissolve) {
  // The flags start at values the title never gives them, so the checks below show Enter setting
  // each one.
  ModeFlagA = ModeFlagB = 7;
  BackgroundOff = 1;
  PressKey(VkReturn);
  EXPECT_EQ(SceneNumber, 11);
  EXPECT_EQ(LastKey, 0) << "the title consumes Enter";
  EXPECT_EQ(ModeFlagA, 1);
  EXPECT_EQ(ModeFlagB, 0);
  EXPECT_EQ(BackgroundOff, 0);
  // Enter starts a ShakenLineDissolve of 26 steps with direction -1.
  EXPECT_EQ(ScreenTransition.type, ShakenLineDissolve);
  EXPECT_EQ(ScreenTransition.steps, 26);
  EXPECT_EQ(ScreenTransition.direction, -1);
}

TEST_F(Menus, TitleIgnoresOtherKeysAndDifficultyScreenIgnoresEnter) {
  PressKey(VkF1);
  EXPECT_EQ(SceneNumber, 1);
  PressKey(VkReturn);
  ASSERT_EQ(SceneNumber, 11);
  // Two frames let the difficulty screen start before Enter is pressed again.
  RunFrames(2);
  PressKey(VkReturn);
  EXPECT_EQ(SceneNumber, 11);
}

TEST_F(Menus, F1AndF2StartTheFirstStageAtTheirDifficulty) {
  for (int key : {VkF1, VkF2}) {
    // Scene 11 with PreviousScene 0 restarts the difficulty screen at its first frame for each
    // key.
    SceneNumber = 11;
    PreviousScene = 0;
    RunFrames(1);
    Game_WindowProc({plat::Msg::KeyDown, static_cast<uint32_t>(key), 0});
    RunFrames(1);
    EXPECT_EQ(SceneNumber, 2);
    // F1 starts at difficulty 1 and F2 at 3, both on scene 2, the first stage.
    EXPECT_EQ(Difficulty, key == VkF1 ? 1 : 3);
    EXPECT_EQ(LastKey, key) << "F1 and F2 leave the key recorded";
    // The release keeps the next case's key from arriving while this one is still held.
    Game_WindowProc({plat::Msg::KeyUp, static_cast<uint32_t>(key), 0});
  }
}

TEST_F(Menus, OptionsSetTheirFlagsAndConsumeTheKey) {
  struct Case {
    int key;
    int background, mouse, keyboard, noDeath;
  } cases[] = {
      {VkSpace, 1, 0, 1, 0},
      {'M', 0, 1, 0, 0},
      {'K', 0, 0, 1, 0},
      {'O', 0, 0, 1, 1},
  };
  // Each case first runs a title frame, so every option starts cleared: KeyboardMode 1 and the
  // rest 0.
  for (const Case& c : cases) {
    SceneNumber = 1;
    PreviousScene = 0;
    RunFrames(1);  // the title's first frame clears every option
    SceneNumber = 11;
    PreviousScene = 0;
    RunFrames(1);
    // Space turns the background off; 'M' turns mouse mode on and keyboard mode off; 'K' leaves
    // keyboard mode on; 'O' sets NoDeath.
    PressKey(c.key);
    EXPECT_EQ(BackgroundOff, c.background) << c.key;
    EXPECT_EQ(MouseMode, c.mouse) << c.key;
    EXPECT_EQ(KeyboardMode, c.keyboard) << c.key;
    EXPECT_EQ(NoDeath, c.noDeath) << c.key;
    EXPECT_EQ(SceneNumber, 11);
  }
  // The last case left NoDeath at 1; pressing 'O' and Space again leaves both options on.
  PressKey('O');
  PressKey('O');
  PressKey(VkSpace);
  EXPECT_EQ(NoDeath, 1) << "nothing turns an option off again";
  EXPECT_EQ(BackgroundOff, 1);
}

TEST_F(Menus, ShipPictureIsReloadedIntoOneObjectOnEveryVisit) {
  SceneNumber = 11;
  PreviousScene = 0;
  RunFrames(1);
  // Past 163, the ship picture sits beyond the list's objects.
  int ship = ShipSprite;
  ASSERT_GT(ship, 163);
  EXPECT_EQ(ShipType, 1);
  // 1100 first frames each reload the picture; if a visit took a new object each time, ShipSprite
  // would change.
  for (int visit = 0; visit < 1100; ++visit) {
    SceneNumber = 11;
    PreviousScene = 0;
    RunFrames(1);
  }
  EXPECT_EQ(ShipSprite, ship) << "visits must not fill the sprite table";
  EXPECT_TRUE(hl::Boxes().empty());
}

TEST_F(Menus, TitlePictureIsDrawnAtTheLayoutsMenuPosition) {
  // One more frame draws the title before its placement is checked.
  RunFrames(1);
  ExpectTitlePictureAtMenuPosition();
}

// No scene change leads to the ship-selection screen; started directly, its
// F5 and F6 load their ship's picture and dissolve to the difficulty screen.
TEST_F(Menus, ShipSelectionKeysLoadTheirShipAndDissolveToTheDifficultyScreen) {
  struct Case {
    int key;
    int shipType;
    const char* picture;
    const char* otherPicture;
  } cases[] = {
      {VkF5, 1, "MYME1.BMP", "MYME2.BMP"},
      {VkF6, 2, "MYME2.BMP", "MYME1.BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    ShipType = 0;
    ScreenTransition = {};
    // Scene 12 is the ship-selection screen; PreviousScene 0 makes the next frame its first.
    SceneNumber = 12;
    PreviousScene = 0;
    RunFrames(1);
    PressKey(c.key);
    EXPECT_EQ(SceneNumber, 11);
    EXPECT_EQ(ShipType, c.shipType);
    // F5 and F6 lead to scene 11 through a LineDissolve of 26 steps.
    EXPECT_EQ(ScreenTransition.type, LineDissolve);
    EXPECT_EQ(ScreenTransition.steps, 26);
    ASSERT_NE(ShipSprite, 0);
    // The same picture and the other one are loaded fresh; the ship object's pixels must equal the
    // same picture's and differ from the other's.
    const int same = qzDraw::LoadObject(c.picture, 2);
    const int other = qzDraw::LoadObject(c.otherPicture, 2);
    ASSERT_NE(same, 0);
    ASSERT_NE(other, 0);
    const PixelGrid loaded = SnapshotObject(ShipSprite);
    EXPECT_EQ(loaded.pixels, SnapshotObject(same).pixels);
    EXPECT_NE(loaded.pixels, SnapshotObject(other).pixels);
    // Both fresh objects are released so that they do not stay in the sprite table.
    qzDraw::ReleaseObject(other);
    qzDraw::ReleaseObject(same);
  }
  SceneNumber = 12;
  PreviousScene = 0;
  RunFrames(1);
  // F1 leaves the ship-selection screen on scene 12 and shows no box.
  PressKey(VkF1);
  EXPECT_EQ(SceneNumber, 12) << "other keys do nothing here";
  EXPECT_TRUE(hl::Boxes().empty());
}

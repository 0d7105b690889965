// The scene-4 and scene-9 bosses and the first wide background layer draw
// pictures that nothing loads, so their copies come from sprite object 0, the
// screen-sized work picture. At 640x480 that object is 640x480: every such
// copy must read wholly inside it. The copy refuses a source rectangle that
// leaves its picture, so with object 0 lit, a copy that read outside it
// would leave its place on the screen black.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/qz_draw.h"
#include "game/background_layers.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "stages/common/boss_template.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene9/sc9_boss.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace hl = plat::headless;

namespace {

struct Area {
  int left, top, right, bottom;
};

// A copy of a width x height picture to (x, y), cut to ClipRect.
Area ClippedPlace(int x, int y, int width, int height) {
  return {std::max(x, ClipRect.left), std::max(y, ClipRect.top), std::min(x + width, ClipRect.right),
          std::min(y + height, ClipRect.bottom)};
}

// Screen pixels lit outside every area, and pixels of the areas left black.
struct Coverage {
  int litOutside = 0, blackInside = 0;
};

Coverage CompareWithAreas(const PixelGrid& screen, const std::vector<Area>& areas) {
  Coverage c;
  std::vector<char> inside(static_cast<size_t>(screen.width));
  for (int y = 0; y < screen.height; ++y) {
    std::fill(inside.begin(), inside.end(), 0);
    for (const Area& a : areas)
      if (y >= a.top && y < a.bottom)
        std::fill(inside.begin() + std::clamp(a.left, 0, screen.width),
                  inside.begin() + std::clamp(a.right, 0, screen.width), 1);
    for (int x = 0; x < screen.width; ++x) {
      const bool lit = screen.At(x, y) != 0;
      c.litOutside += lit && !inside[x];
      c.blackInside += inside[x] && !lit;
    }
  }
  return c;
}

class NeverLoadedPictures640 : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    zero_ = SpriteObjectTable[0].surface;
    ASSERT_EQ(plat::SurfaceWidth(zero_), 640);
    ASSERT_EQ(plat::SurfaceHeight(zero_), 480);
    ASSERT_EQ(ScreenWidth, 640);
    LightObjectZero();
  }

  // Object 0 lit all over, so that any copy from it shows and none of it is
  // keyed out.
  void LightObjectZero() { ASSERT_EQ(plat::ColorFill(zero_, {0, 0, 640, 480}, 0xFFFF), plat::DisplayResult::Ok); }

  plat::Surface* zero_ = nullptr;
};

struct BossCase {
  const BossDef* boss;
  int bodyWidth, bodyHeight;
};

const BossCase kBosses[] = {
    {&Sc4Boss, 440, 380},
    {&Sc9Boss, 480, 400},
};

// Over a whole round of its path, from above the field down through every
// sway and back into the loop, the body is copied whole wherever it stands.
TEST_F(NeverLoadedPictures640, BossBodiesCopyWhollyFromObjectZeroAlongTheirPaths) {
  FrameDelta = 1.0f / 15;
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.boss->name);
    ASSERT_EQ(*c.boss->body.picture, 0) << "the body is a picture nothing loads";
    Game_ResetStages();
    BossState& s = *c.boss->state;
    // No smoke, no lock marks and no defeat: the body is the one copy.
    s.hp = 1000;
    int framesOnScreen = 0, worstLitOutside = 0, worstBlackInside = 0;
    float lastTimer = -1;
    bool looped = false;
    for (int frame = 0; frame < 4000 && !looped; ++frame) {
      Boss_Move(*c.boss);
      looped = s.pathTimer < lastTimer;
      lastTimer = s.pathTimer;
      qzDraw::Clear();
      Boss_Draw(*c.boss);
      const Area place = ClippedPlace(static_cast<int>(s.x), static_cast<int>(s.y), c.bodyWidth, c.bodyHeight);
      std::vector<Area> areas;
      if (place.right > place.left && place.bottom > place.top) {
        areas.push_back(place);
        framesOnScreen += 1;
      }
      const Coverage cov = CompareWithAreas(SnapshotBackBuffer(), areas);
      worstLitOutside = std::max(worstLitOutside, cov.litOutside);
      worstBlackInside = std::max(worstBlackInside, cov.blackInside);
    }
    EXPECT_TRUE(looped) << "the path came round to its loop";
    EXPECT_GT(framesOnScreen, 100);
    EXPECT_EQ(worstBlackInside, 0) << "a copy refused or cut short";
    EXPECT_EQ(worstLitOutside, 0);
  }
  EXPECT_TRUE(hl::Boxes().empty());
}

// Smoke, lock marks and the defeat's blasts come from loaded pictures; with
// them all drawing, the fight ends in its hand-over.
TEST_F(NeverLoadedPictures640, BossesDrawTheirDamageAndDefeatIntoTheHandOver) {
  FrameDelta = 1.0f / 60;
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.boss->name);
    Game_ResetStages();
    ScreenTransition = {};
    SceneNumber = c.boss->scene;
    BossState& s = *c.boss->state;
    s.x = static_cast<float>(ClipRect.left);
    s.y = 0;
    s.hp = 50;  // every smoke puff
    for (LockOnTarget* table : {c.boss->locks.left, c.boss->locks.right})
      for (int i = 0; i < c.boss->locks.count; ++i) table[i] = {ClipRect.left + 60 * i, 100, 1, 0};
    for (int frame = 0; frame < 20; ++frame) Boss_Draw(*c.boss);
    EXPECT_EQ(SceneNumber, c.boss->scene) << "still fighting";
    s.hp = 0;
    int frames = 0;
    while (SceneNumber == c.boss->scene && frames < 1000) {
      qzDraw::Clear();
      Boss_Draw(*c.boss);
      frames += 1;
    }
    EXPECT_EQ(SceneNumber, c.boss->nextScene);
    EXPECT_NEAR(frames, 421, 1) << "70 defeat units at 10 a second";
  }
  EXPECT_TRUE(hl::Boxes().empty());
}

// The layer's 640-wide tiles, over a whole cycle of the strip at the speeds
// of every clock window and at both ends of the sideways sway, until the
// strip has started over from its layout.
TEST_F(NeverLoadedPictures640, WideLayerTilesCopyWhollyFromObjectZeroOverAWholeCycle) {
  BgTile* tiles = BgLayer(5);
  const float layoutTop = tiles[0].y;
  // Large steps bring the 5000 tiles through in a few thousand frames.
  FrameDelta = 30.0f;
  const float sways[] = {0, 60, -60, 0, 40, -40};
  int framesChecked = 0, worstLitOutside = 0, worstBlackInside = 0, cycles = 0;
  for (int frame = 0; frame < 20000 && cycles < 1; ++frame) {
    StageClock = static_cast<float>((frame * 7) % 1300);
    std::vector<Area> areas;
    for (int i = 0; i < BgLayerTiles; ++i) {
      const Area a = ClippedPlace(static_cast<int>(tiles[i].x), static_cast<int>(tiles[i].y), 640, BgTileHeight);
      if (a.right > a.left && a.bottom > a.top) areas.push_back(a);
    }
    const float sway = sways[frame % std::size(sways)];
    for (int i = 0; i < BgLayerTiles; ++i) tiles[i].swaySpeed = sway;
    qzDraw::Clear();
    WideBgA_Scroll();
    const Coverage cov = CompareWithAreas(SnapshotBackBuffer(), areas);
    worstLitOutside = std::max(worstLitOutside, cov.litOutside);
    worstBlackInside = std::max(worstBlackInside, cov.blackInside);
    framesChecked += 1;
    if (tiles[0].y == layoutTop && frame > 0) cycles += 1;
  }
  EXPECT_EQ(cycles, 1) << "the strip started over within the frames run";
  EXPECT_EQ(worstBlackInside, 0) << "a copy refused or cut short";
  EXPECT_EQ(worstLitOutside, 0);
  EXPECT_GT(framesChecked, 100);
  EXPECT_TRUE(hl::Boxes().empty());
}

}  // namespace

// The background layers: their speeds by StageClock window, the sway of the
// wide layers, the restart of an exhausted strip, the still pictures and the
// side pieces, and what a scroller puts on the screen.
#include <cstdint>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "game/stage_clock.h"
#include "platform/display.h"
#include "platform/headless_display.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

class Background : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    BgLayers_LayOut();
    StageClock = 0.0f;
  }

  // One frame on the virtual clock: `ms` pass and the gate measures them.
  static void Gate(int ms) {
    hl::AdvanceMs(ms);
    ASSERT_EQ(qzSystem::WaitFrame(), 1);
  }

  // What the back buffer holds, as the present step shows it.
  static std::vector<uint16_t> Screen() {
    qzDraw::Present();
    return hl::Presented().pixels;
  }
};

struct Scroller {
  const char* name;
  void (*scroll)();
  int layer;
};
const Scroller kBback1s{"Bback1s", Bback1s_Scroll, 1};
const Scroller kBback2s{"Bback2s", Bback2s_Scroll, 3};
const Scroller kBback3s{"Bback3s", Bback3s_Scroll, 4};
const Scroller kWideBgA{"WideBgA", WideBgA_Scroll, 5};
const Scroller kWideBgB{"WideBgB", WideBgB_Scroll, 6};
const Scroller kBback6s{"Bback6s", Bback6s_Scroll, 7};
const Scroller kWideBgC{"WideBgC", WideBgC_Scroll, 8};
const Scroller kBback8s{"Bback8s", Bback8s_Scroll, 9};

struct SpeedCase {
  const Scroller* scroller;
  float clock;
  float speed;  // pixels per second
};

const SpeedCase kSpeedCases[] = {
    {&kBback1s, 0, 130},       {&kBback1s, 5000, 130},    {&kBback2s, 0, 100},
    {&kBback2s, 12000, 100},   {&kBback3s, 0, 140},       {&kBback3s, 499.5f, 140},
    {&kBback3s, 500, 290},     {&kBback3s, 515, 150},     {&kBback3s, 560, 600},
    {&kBback3s, 640, 550},     {&kBback3s, 1000, 950},    {&kBback3s, 1150, 450},
    {&kBback3s, 9000, 150},    {&kBback8s, 0, 150},       {&kBback8s, 500, 350},
    {&kBback8s, 545, 300},     {&kBback8s, 590, 700},     {&kBback8s, 800, 250},
    {&kBback8s, 1100, 200},    {&kBback8s, 1150, 350},    {&kBback8s, 2000, 150},
    {&kWideBgA, 200, 140},     {&kWideBgA, 400, 340},     {&kWideBgA, 425, 200},
    {&kWideBgA, 575, 390},     {&kWideBgA, 650, 850},     {&kWideBgA, 1200, 140},
    {&kWideBgB, 500, 300},     {&kWideBgB, 635, 2550},    {&kWideBgB, 620, 3000},
    {&kWideBgB, 1300, 250},    {&kBback6s, 300, 140},     {&kBback6s, 725, 300},
    {&kBback6s, 900, 850},     {&kBback6s, 1150, 460},    {&kBback6s, 1151, 140},
    {&kWideBgC, 600, 2550},    {&kWideBgC, 700, 640},     {&kWideBgC, 700.5f, 0},
    {&kWideBgC, 725, 0},       {&kWideBgC, 749.9f, 0},    {&kWideBgC, 750, 360},
    {&kWideBgC, 900, 300},     {&kWideBgC, 1000, 2550},   {&kWideBgC, 1100, 660},
    {&kWideBgC, 3000, 260},    {&kBback3s, -1, 0},        {&kBback8s, -0.5f, 0},
};

}  // namespace

// Each window is closed at both ends and the windows add up, so a clock on a
// boundary moves the layer at the sum of both speeds; a clock in no window
// leaves it standing.
TEST_F(Background, EachScrollerMovesAtTheSpeedOfItsClockWindows) {
  FrameDelta = 0.125f;
  for (const SpeedCase& c : kSpeedCases) {
    SCOPED_TRACE(std::string(c.scroller->name) + " at " + std::to_string(c.clock));
    BgLayers_LayOut();
    StageClock = c.clock;
    BgTile* tiles = BgLayer(c.scroller->layer);
    const float before0 = tiles[0].y, before1 = tiles[1].y, beforeLast = tiles[BgLayerTiles - 1].y;
    c.scroller->scroll();
    const float step = c.speed * 0.125f;
    EXPECT_FLOAT_EQ(tiles[0].y - before0, step);
    EXPECT_FLOAT_EQ(tiles[1].y - before1, step);
    EXPECT_NEAR(tiles[BgLayerTiles - 1].y - beforeLast, step, 0.25f) << "far tiles move alike";
  }
}

// Fifty-millisecond frames advance the stage clock by exactly one unit at
// the first stage's rate; over 600 frames the BBACK8S layer passes every
// window up to 600, crossing five boundaries that count both speeds.
TEST_F(Background, StripScrolledThroughAStageSitsWhereItsWindowsPutIt) {
  for (int frame = 1; frame <= 600; ++frame) {
    Gate(50);
    StageClock += FrameDelta * 20.0f;
    Bback8s_Scroll();
  }
  ASSERT_FLOAT_EQ(StageClock, 600.0f);
  // Speeds by clock value 1 to 600: 499 x 150, 350 at 500, 29 x 200, 500 at
  // 530, 29 x 300, 700 at 560, 29 x 400, 700 at 590, 10 x 300: 106200 in
  // all, at 0.05 s each.
  const float travelled = 106200 * 0.05f;
  const BgTile* tiles = BgLayer(9);
  for (int i : {0, 1, 2, 100, 4999}) {
    EXPECT_NEAR(tiles[i].y, BottomY(120) - 480.0f * i + travelled, 0.05f + 1e-6f * (480.0f * i)) << i;
    EXPECT_EQ(tiles[i].x, FieldX(180)) << i;
  }
}

TEST_F(Background, LayerNineComesOntoTheFieldAfterItsFirstPicture) {
  FrameDelta = 0.0f;
  EXPECT_EQ(BgLayer(9)[0].x, -500.0f);
  Bback8s_Scroll();
  for (int i = 0; i < BgLayerTiles; ++i) ASSERT_EQ(BgLayer(9)[i].x, FieldX(180)) << i;
}

// Layers 5, 6 and 8 take their sideways speed once and clear it; 5 and 8
// return to their place on the next pass, 6 keeps its drift up to x 100;
// layer 7 ignores it.
TEST_F(Background, WideLayersSwayAgainstTheShip) {
  FrameDelta = 0.1f;
  const struct {
    const Scroller* scroller;
    float sway;
    float firstX, secondX;  // after one pass with sway, after a second without
    bool clears;
  } cases[] = {
      {&kWideBgA, 50, FieldX(80) + 5.0f, FieldX(80), true},
      {&kWideBgC, -65, FieldX(80) - 6.5f, FieldX(80), true},
      {&kWideBgB, 55, FieldX(80) + 5.5f, FieldX(80) + 5.5f, true},
      {&kBback6s, 60, FieldX(80), FieldX(80), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scroller->name);
    BgLayers_LayOut();
    BgTile* tiles = BgLayer(c.scroller->layer);
    for (int i = 0; i < BgLayerTiles; ++i) tiles[i].swaySpeed = c.sway;
    c.scroller->scroll();
    EXPECT_FLOAT_EQ(tiles[0].x, c.firstX);
    EXPECT_FLOAT_EQ(tiles[4999].x, c.firstX);
    EXPECT_EQ(tiles[0].swaySpeed, c.clears ? 0.0f : c.sway);
    if (c.clears) {
      c.scroller->scroll();
      EXPECT_FLOAT_EQ(tiles[0].x, c.secondX);
    }
  }
  // Holding left: layer 6 drifts right 55 pixels a second until x 100.
  FrameDelta = 0.5f;
  BgLayers_LayOut();
  BgTile* six = BgLayer(6);
  float expected = static_cast<float>(FieldX(80));
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < BgLayerTiles; ++i) six[i].swaySpeed = 55;
    WideBgB_Scroll();
    expected = std::min(expected + 27.5f, 100.0f);
    EXPECT_FLOAT_EQ(six[0].x, expected) << frame;
  }
  EXPECT_EQ(six[0].x, 100.0f);
  for (int frame = 0; frame < 20; ++frame) {
    for (int i = 0; i < BgLayerTiles; ++i) six[i].swaySpeed = -65;
    WideBgB_Scroll();
  }
  EXPECT_EQ(six[0].x, -100.0f) << "and left no further than -100";
}

// Once the last tile has come down to the top of the screen the strip is
// laid out again; x is left to the next pass.
TEST_F(Background, ExhaustedStripStartsOver) {
  FrameDelta = 0.01f;
  BgTile* tiles = BgLayer(6);
  for (int i = 0; i < BgLayerTiles; ++i) {
    tiles[i].x = 42.0f;
    tiles[i].y = 2400000.0f - 480.0f * i;
  }
  tiles[BgLayerTiles - 1].y = -1.5f;  // 150 px/s at clock 0: 1.5 px this pass
  WideBgB_Scroll();
  for (int i = 0; i < BgLayerTiles; ++i) {
    ASSERT_EQ(tiles[i].y, BottomY(120) - 480.0f * i) << i;
    ASSERT_EQ(tiles[i].x, 42.0f) << i;
  }
  tiles[BgLayerTiles - 1].y = -2.0f;
  WideBgB_Scroll();
  EXPECT_EQ(tiles[BgLayerTiles - 1].y, -0.5f) << "a tile still above the top keeps going";
}

// A tile is drawn where the previous pass left it: at a new game tile 0
// covers the field from y 120 down and tile 1 the 120 rows above it.
TEST_F(Background, ScrollerDrawsTheTilesWhereTheyAre) {
  FrameDelta = 0.5f;
  qzDraw::Clear();
  qzDraw::Blit(FieldX(180), BottomY(120), SpriteAssets::BBACK1S, 0, 0, 440, 480);
  qzDraw::Blit(FieldX(180), BottomY(120) - 480, SpriteAssets::BBACK1S, 0, 0, 440, 480);
  const auto laidOut = Screen();
  qzDraw::Clear();
  Bback1s_Scroll();
  EXPECT_TRUE(Screen() == laidOut);

  qzDraw::Clear();
  qzDraw::Blit(FieldX(180), BottomY(120) + 65, SpriteAssets::BBACK1S, 0, 0, 440, 480);
  qzDraw::Blit(FieldX(180), BottomY(120) + 65 - 480, SpriteAssets::BBACK1S, 0, 0, 440, 480);
  const auto moved = Screen();
  qzDraw::Clear();
  Bback1s_Scroll();
  EXPECT_TRUE(Screen() == moved) << "130 px/s for half a second";
}

TEST_F(Background, StillPictureFallsOnceAndParksBelowTheField) {
  BgStillB = {};
  FrameDelta = 0.5f;
  BgStillB_Start();
  EXPECT_EQ(BgStillB.active, 1);
  EXPECT_EQ(BgStillB.x, 100.0f);
  EXPECT_EQ(BgStillB.y, -300.0f);
  BgStillB_Move();
  EXPECT_EQ(BgStillB.y, -300.0f) << "the first move after a start uses the old speed, 0";
  EXPECT_EQ(BgStillB.speed, 220.0f);
  BgStillB_Move();
  EXPECT_EQ(BgStillB.y, -190.0f);
  BgStillB_Start();
  EXPECT_EQ(BgStillB.y, -190.0f) << "a falling picture is not started again";
  for (int i = 0; i < 6; ++i) BgStillB_Move();
  EXPECT_EQ(BgStillB.y, 470.0f);
  EXPECT_EQ(BgStillB.active, 1);
  BgStillB_Move();
  EXPECT_EQ(BgStillB.active, 0);
  EXPECT_EQ(BgStillB.x, -500.0f);
  EXPECT_EQ(BgStillB.y, 2550.0f);
  BgStillB_Move();
  EXPECT_EQ(BgStillB.y, 2550.0f);
  BgStillB_Start();
  EXPECT_EQ(BgStillB.y, -300.0f);
  BgStillB_Move();
  EXPECT_EQ(BgStillB.y, -190.0f) << "a restart keeps the speed of its last fall";

  BgStillA = {};
  BgStillA_Start();
  BgStillA_Move();
  BgStillA_Move();
  EXPECT_EQ(BgStillA.y, -210.0f) << "the first picture falls at 180";
  BgStillC = {};
  BgStillC_Start();
  BgStillC_Move();
  BgStillC_Move();
  EXPECT_EQ(BgStillC.y, -190.0f);
}

// The side strips start empty; their first pass lays them out with tile 0
// at the top of the screen, and they never move.
TEST_F(Background, SideStripsStandAtTheScreenSides) {
  FrameDelta = 0.5f;
  StageClock = 600.0f;
  for (BgTile* strip : {SideStripLeft, SideStripRight}) {
    for (int i = 0; i < BgLayerTiles; ++i) strip[i] = {};
  }
  for (int pass = 0; pass < 3; ++pass) {
    SideStripLeft_Scroll();
    SideStripRight_Scroll();
  }
  for (int i = 0; i < BgLayerTiles; ++i) {
    ASSERT_EQ(SideStripLeft[i].y, -480.0f * i) << i;
    ASSERT_EQ(SideStripRight[i].y, -480.0f * i) << i;
    ASSERT_EQ(SideStripLeft[i].x, 0.0f) << i;
    ASSERT_EQ(SideStripRight[i].x, 540.0f) << i;
  }
}

// The panels are copied opaque at both sides and clipped to the field: in
// this layout only the right panel's strip x 540 to 620 shows.
TEST_F(Background, SidePanelsShowOnlyInsideTheField) {
  plat::LockedSurface work;
  plat::Surface* surface = SpriteObjectTable[WorkObject].surface;
  ASSERT_EQ(plat::LockSurface(surface, &work), plat::DisplayResult::Ok);
  for (int y = 0; y < work.height; ++y)
    for (int x = 0; x < work.width; ++x) work.pixels[static_cast<size_t>(y) * (work.pitch / 2) + x] = 0x1234;
  plat::UnlockSurface(surface);

  qzDraw::Clear();
  SidePanels_Draw();
  const auto shown = Screen();
  int inside = 0, outside = 0;
  for (int y = 0; y < ScreenLayout.screenHeight; ++y) {
    for (int x = 0; x < ScreenLayout.screenWidth; ++x) {
      const bool lit = shown[static_cast<size_t>(y) * ScreenLayout.screenWidth + x] == 0x1234;
      const bool panel = x >= 540 && x < 620 && y < 480;
      inside += lit && panel;
      outside += lit && !panel;
    }
  }
  EXPECT_EQ(inside, 80 * 480);
  EXPECT_EQ(outside, 0);
}

// The picture of the shots: each band and flash with its picture for the
// Difficulty, added to the back buffer at its place.
#include <initializer_list>

#include "engine/qz_blend.h"
#include "game/sprite_assets.h"
#include "player/shot_draw.h"
#include "shot_fixture.h"

namespace {

namespace sa = SpriteAssets;

// One expected additive copy: which picture, where it goes on the back buffer, and how wide and
// high a piece of it is taken from its top-left corner. picture points at the asset's handle
// instead of holding it, so the handle is read when the case runs, not when the table is built.
struct Blit {
  const int* picture;
  int x, y, width, height;
};

// Names the table a case puts its shot in; None puts no shot anywhere, for the cases that check
// only the muzzle flashes.
enum class Table { Main, Sub, Volley, None };

// mainFired and subFired set the muzzle flags just before drawing, and sideShots sets SideShots.
// An empty expected list means the back buffer must stay black.
struct DrawCase {
  const char* name;
  int difficulty;
  Table table;
  int slot;
  int mainFired, subFired, sideShots;
  std::initializer_list<Blit> expected;  // the ship is at (370, 520), the shot at (300, 200)
};

const DrawCase kDrawCases[] = {
    {"main straight", 1, Table::Main, 5, 0, 0, 0, {{&sa::SFLH1, 300, 200, 60, 60}}},
    {"main straight, Difficulty 2", 2, Table::Main, 0, 0, 0, 0, {{&sa::SFLH1, 300, 200, 60, 60}}},
    {"main straight, Difficulty 3", 3, Table::Main, 25, 0, 0, 0, {{&sa::SFLH11, 300, 200, 60, 60}}},
    {"main left", 1, Table::Main, 26, 0, 0, 0, {{&sa::SFLH2, 300, 200, 60, 60}}},
    {"main left, Difficulty 3", 3, Table::Main, 51, 0, 0, 0, {{&sa::SFLH22, 300, 200, 60, 60}}},
    {"main right", 2, Table::Main, 52, 0, 0, 0, {{&sa::SFLH3, 300, 200, 60, 60}}},
    {"main right, Difficulty 3", 3, Table::Main, 77, 0, 0, 0, {{&sa::SFLH33, 300, 200, 60, 60}}},
    {"sub straight, drawn 30 further left", 1, Table::Sub, 1, 0, 0, 0, {{&sa::FLW1_3, 270, 200, 120, 60}}},
    {"sub straight, Difficulty 3", 3, Table::Sub, 25, 0, 0, 0, {{&sa::FLW11, 270, 200, 120, 60}}},
    {"sub left", 1, Table::Sub, 26, 0, 0, 0, {{&sa::FLW2_1, 300, 200, 60, 60}}},
    {"sub left, Difficulty 3", 3, Table::Sub, 40, 0, 0, 0, {{&sa::FLW22, 300, 200, 60, 60}}},
    {"sub right", 1, Table::Sub, 77, 0, 0, 0, {{&sa::FLW3_2, 300, 200, 60, 60}}},
    {"sub right, Difficulty 3", 3, Table::Sub, 52, 0, 0, 0, {{&sa::FLW33, 300, 200, 60, 60}}},
    {"volley groups A and B, offset by 5", 1, Table::Volley, 0, 0, 0, 0, {{&sa::ZOR1, 295, 195, 30, 30}}},
    {"volley group B, Difficulty 3", 3, Table::Volley, 99, 0, 0, 0, {{&sa::ZOR11, 295, 195, 30, 30}}},
    {"volley group C", 2, Table::Volley, 100, 0, 0, 0, {{&sa::ZOR2, 300, 200, 20, 20}}},
    {"volley group D, Difficulty 3", 3, Table::Volley, 199, 0, 0, 0, {{&sa::ZOR22, 300, 200, 20, 20}}},
    {"main muzzle flash", 1, Table::None, 0, 1, 0, 0, {{&sa::FLHST, 365, 505, 70, 36}}},
    {"main muzzle flash, Difficulty 3", 3, Table::None, 0, 1, 0, 1, {{&sa::FLHST3, 365, 505, 70, 36}}},
    {"sub muzzle flash", 1, Table::None, 0, 0, 1, 0, {{&sa::FLHST2, 365, 505, 70, 36}}},
    {"sub muzzle flash with the side flash", 1, Table::None, 0, 0, 1, 1,
     {{&sa::FLHST2, 365, 505, 70, 36}, {&sa::FLHST22, 338, 480, 124, 70}}},
    {"sub flashes, Difficulty 3", 3, Table::None, 0, 0, 1, 1,
     {{&sa::FLHST3, 365, 505, 70, 36}, {&sa::FLHST33, 338, 480, 124, 70}}},
    {"both flashes share one picture at Difficulty 3", 3, Table::None, 0, 1, 1, 0,
     {{&sa::FLHST3, 365, 505, 70, 36}, {&sa::FLHST3, 365, 505, 70, 36}}},
    {"no picture at Difficulty 0", 0, Table::Main, 5, 1, 1, 1, {}},
    {"no picture at Difficulty 4", 4, Table::Sub, 5, 1, 1, 1, {}},
};

// Puts one active shot at (300, 200) in the given slot. None leaves every table parked, so only
// the flashes can draw.
void PlaceShot(Table table, int slot) {
  switch (table) {
    case Table::Main:
      MainShots[slot] = {300, 200, 2, 10, 1};
      break;
    case Table::Sub:
      SubShots[slot] = {300, 200, 3, 10, 1};
      break;
    case Table::Volley:
      VolleyShots[slot] = {300, 200, 0.0f, 1};
      break;
    case Table::None:
      break;
  }
}

}  // namespace

TEST_F(ShotTest, EachShotAndFlashIsDrawnWithItsPictureAtItsPlace) {
  // The fractions make the expected places a check of truncation: 370.6 must draw at 370, not 371.
  PlayerX = 370.6f;
  PlayerY = 520.9f;
  for (const DrawCase& c : kDrawCases) {
    SCOPED_TRACE(c.name);
    // Parking both tables in every case keeps the last case's shot out of this case's picture.
    PlayerShots_Park();
    VolleyShots_Park();
    Difficulty = c.difficulty;
    SideShots = c.sideShots;
    PlaceShot(c.table, c.slot);

    // The expected picture comes from the same additive blit on a cleared buffer, so the
    // comparison below is exact, pixel for pixel.
    qzDraw::Clear();
    for (const Blit& b : c.expected) qzDraw::BlitAdd(b.x, b.y, *b.picture, 0, 0, b.width, b.height);
    const auto expected = BackBufferPixels();
    // An expected picture that came out black would let an empty drawing pass, so a case that
    // expects pictures must show at least one lit pixel.
    if (c.expected.size() != 0) {
      ASSERT_GT(LitPixels(expected), 0) << "the expected picture shows";
    }

    qzDraw::Clear();
    // The flags are set only after the expected picture is built, and the drawing must clear them.
    MainShotFired = c.mainFired;
    SubShotFired = c.subFired;
    PlayerShots_Draw();
    EXPECT_TRUE(BackBufferPixels() == expected);
    EXPECT_EQ(MainShotFired, 0) << "the flash shows once";
    EXPECT_EQ(SubShotFired, 0);
  }
}

// The pictures of a band differ between the difficulties, so the cases above
// tell them apart.
TEST_F(ShotTest, TheDifficultiesPicturesDiffer) {
  // Each picture of a pair is blitted alone at the same place; buffers that differ show that the
  // cases above fail if the wrong picture is chosen. The last pair compares two bands at the same
  // difficulty.
  const std::pair<int, int> pairs[] = {{sa::SFLH1, sa::SFLH11}, {sa::FLW1_3, sa::FLW11}, {sa::ZOR1, sa::ZOR11},
                                       {sa::FLHST, sa::FLHST3}, {sa::SFLH1, sa::SFLH2}};
  for (auto [a, b] : pairs) {
    qzDraw::Clear();
    qzDraw::BlitAdd(300, 200, a, 0, 0, 60, 60);
    const auto first = BackBufferPixels();
    qzDraw::Clear();
    qzDraw::BlitAdd(300, 200, b, 0, 0, 60, 60);
    EXPECT_FALSE(BackBufferPixels() == first) << a << " and " << b;
  }
}

// With ship type 2 no shot of any table is drawn, and both muzzle flags stay set, where type 1
// clears them while drawing.
TEST_F(ShotTest, ShipTypeTwoDrawsNothingAndKeepsTheFlashes) {
  ShipType = 2;
  MainShots[3] = {300, 200, 0, 10, 1};
  SubShots[3] = {300, 300, 0, 10, 1};
  VolleyShots[10] = {300, 400, 0.0f, 1};
  MainShotFired = SubShotFired = 1;
  qzDraw::Clear();
  PlayerShots_Draw();
  EXPECT_EQ(LitPixels(BackBufferPixels()), 0);
  EXPECT_EQ(MainShotFired, 1);
  EXPECT_EQ(SubShotFired, 1);
}

// A flag raised during a frame's input step shows in the next picture only.
TEST_F(ShotTest, MuzzleFlashShowsInOnePictureOnly) {
  // The fourth fire step is the one that starts a straight shot in slot 1 and raises the main
  // flag.
  for (int step = 0; step < 4; ++step) Player_FireMain();
  MainShots[1].active = 0;  // only the flash is left to see
  qzDraw::Clear();
  PlayerShots_Draw();
  EXPECT_GT(LitPixels(BackBufferPixels()), 0);
  qzDraw::Clear();
  // Nothing was fired since the first drawing cleared the flag, so this picture must stay black.
  PlayerShots_Draw();
  EXPECT_EQ(LitPixels(BackBufferPixels()), 0);
}

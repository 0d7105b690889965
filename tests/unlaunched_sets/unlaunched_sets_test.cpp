// The bullet sets that nothing in play launches: the bosses' sets that no
// attack schedule spawns, and the block of the one enemy no stage runs.
// Spawned here by their own operations with their owner placed in the field,
// then moved and drawn frame by frame as a stage frame would, each launches
// its first group at its muzzles, flies its way and is freed at its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/shot_record.h"
#include "enemies/families/families.h"
#include "engine/qz_draw.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "player/player_state.h"
#include "stages/common/boss_state.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene4/sc4_boss_sets.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "support/angles.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The owner's top-left corner, in the field, for every set.
constexpr float kOwnerX = FieldX(180), kOwnerY = 0;
constexpr float kOpen = 1e9f;

using Step = void (*)();

struct Point {
  float x, y;
};

// Where a set reads its owner's top-left corner.
struct Owner {
  float* x;
  float* y;
};
Owner OwnerOf(BossState& boss) { return {&boss.x, &boss.y}; }
Owner OwnerOf(EnemyRecord& enemy) { return {&enemy.x, &enemy.y}; }

// Where a freed shot goes: parked below the field, or left where it stopped.
enum class Freed { Parked, WhereItStopped };

// A shot is freed once the point that decides it lies strictly beyond one of
// these sides.
struct FreeBound {
  float left, top, right, bottom;
  bool Beyond(Point p) const { return p.x < left || p.y < top || p.x > right || p.y > bottom; }
};

struct UnlaunchedSet {
  const char* name;
  Step spawn, move, draw;
  ShotRecord* shots;         // one of shots and aimed is set
  AimedShotRecord* aimed;
  int count;
  Owner owner;
  int spawnsToFirstLaunch;   // the spawn call after the reset that launches
  std::vector<Point> muzzles;        // the first group's records, from the owner's corner
  std::vector<Point> velocities;     // the same records, pixels per second
  float shipFromOwnerX;      // the ship's x from the owner's corner, aimed sets straight below
  FreeBound bound;
  Freed freed;
  bool freedWithRecordZero;  // the whole group goes when record 0 passes the bound
  int size = 20;             // the shot picture's side
  bool driftPerFallingShot = false;  // vx is a drift applied once for each shot still falling
};

struct Shot {
  Point at;
  bool active;
};

Shot ShotOf(const UnlaunchedSet& s, int i) {
  if (s.shots) return {{s.shots[i].x, s.shots[i].y}, s.shots[i].active != 0};
  return {{s.aimed[i].x, s.aimed[i].y}, s.aimed[i].active != 0};
}

std::vector<Point> Repeat(Point p, int n) { return std::vector<Point>(n, p); }

// Each shot of a ring of twelve flies 30 degrees further round than the one
// before, the first at the aim: straight down.
std::vector<Point> RingOfTwelve(float speed) {
  std::vector<Point> v;
  for (int i = 0; i < 12; ++i) {
    const float heading = kPi / 2 + i * kPi / 6;
    v.push_back({speed * std::cos(heading), speed * std::sin(heading)});
  }
  return v;
}

// A line of five, slowest first, on the aim (straight down) turned by whole
// steps of 30 degrees, clockwise for positive steps.
std::vector<Point> TurnedLine(int steps) {
  std::vector<Point> v;
  const float heading = kPi / 2 + steps * kPi / 6;
  for (float speed : {170.0f, 200.0f, 230.0f, 250.0f, 270.0f})
    v.push_back({speed * std::cos(heading), speed * std::sin(heading)});
  return v;
}

// A V of five columns under the muzzle x, the middle one 30 below the outer
// ones, drifting apart at 100 and 50 pixels a second and sliding right at
// `slide` as they fall.
std::vector<Point> VRowMuzzles(float x, float top) {
  return {{x, top}, {x, top + 23}, {x, top + 30}, {x, top + 23}, {x, top}};
}
std::vector<Point> VRowVelocities(float slide, float fall) {
  return {{slide - 100, fall}, {slide - 50, fall}, {slide, fall}, {slide + 50, fall}, {slide + 100, fall}};
}

const float kRight = static_cast<float>(ScreenLayout.screenWidth);
const float kBottom = static_cast<float>(ScreenLayout.screenHeight);
const FreeBound kRingBound{-20, -20, kRight, kBottom};
const FreeBound kLineBound{-30, -30, kRight, kBottom};
const FreeBound kBelowOnly{-kOpen, -kOpen, kOpen, kBottom};

UnlaunchedSet Ring(const char* name, Step spawn, Step move, Step draw, AimedShotRecord* records, BossState& boss,
                   int firstTick, float muzzleX) {
  return {.name = name, .spawn = spawn, .move = move, .draw = draw, .shots = nullptr, .aimed = records,
          .count = 72, .owner = OwnerOf(boss), .spawnsToFirstLaunch = firstTick, .muzzles = Repeat({muzzleX, 130}, 12),
          .velocities = RingOfTwelve(140), .shipFromOwnerX = muzzleX - 20, .bound = kRingBound,
          .freed = Freed::Parked, .freedWithRecordZero = false};
}

UnlaunchedSet Line(const char* name, Step spawn, Step move, Step draw, AimedShotRecord* records, float muzzleX,
                   int turnSteps) {
  return {.name = name, .spawn = spawn, .move = move, .draw = draw, .shots = nullptr, .aimed = records,
          .count = 5, .owner = OwnerOf(Sc5BossState), .spawnsToFirstLaunch = 1, .muzzles = Repeat({muzzleX, 100}, 5),
          .velocities = TurnedLine(turnSteps), .shipFromOwnerX = muzzleX - 15, .bound = kLineBound,
          .freed = Freed::WhereItStopped, .freedWithRecordZero = true, .size = 30};
}

struct VRowShape {
  int firstTick;
  float muzzleX, top, slide, fall;
};

UnlaunchedSet VRow(const char* name, Step spawn, Step move, Step draw, ShotRecord* records, BossState& boss,
                   VRowShape v) {
  return {.name = name, .spawn = spawn, .move = move, .draw = draw, .shots = records, .aimed = nullptr,
          .count = 50, .owner = OwnerOf(boss), .spawnsToFirstLaunch = v.firstTick,
          .muzzles = VRowMuzzles(v.muzzleX, v.top), .velocities = VRowVelocities(v.slide, v.fall),
          .shipFromOwnerX = -150, .bound = kBelowOnly, .freed = Freed::Parked, .freedWithRecordZero = false};
}

UnlaunchedSet SplitDrop(const char* name, Step spawn, Step move, Step draw, ShotRecord* records, BossState& boss,
                        Point muzzle, std::vector<Point> velocities) {
  const int n = static_cast<int>(velocities.size());
  return {.name = name, .spawn = spawn, .move = move, .draw = draw, .shots = records, .aimed = nullptr,
          .count = n, .owner = OwnerOf(boss), .spawnsToFirstLaunch = 1, .muzzles = Repeat(muzzle, n),
          .velocities = std::move(velocities), .shipFromOwnerX = -150, .bound = kBelowOnly,
          .freed = Freed::Parked, .freedWithRecordZero = false, .size = 16};
}

#define ZV_OPS(set) #set, set##_Spawn, set##_Move, set##_Draw, set

const std::vector<UnlaunchedSet>& UnlaunchedSets() {
  static const std::vector<UnlaunchedSet> sets = {
      VRow(ZV_OPS(Sc2Vall20G), Sc2BossState, {.firstTick = 30, .muzzleX = 150, .top = 90, .slide = 0, .fall = 130}),
      VRow(ZV_OPS(Sc2Vall20H), Sc2BossState, {.firstTick = 30, .muzzleX = 270, .top = 90, .slide = 0, .fall = 130}),
      SplitDrop(ZV_OPS(Sc2Val12A), Sc2BossState, {212, 200}, {{-60, 190}, {60, 190}}),
      SplitDrop(ZV_OPS(Sc2Val12B), Sc2BossState, {212, 200}, {{-69, 220}, {0, 220}, {69, 220}}),
      SplitDrop(ZV_OPS(Sc2Val12C), Sc2BossState, {212, 200}, {{-28, 260}, {28, 260}, {-80, 260}, {80, 260}}),
      Ring(ZV_OPS(Sc4Val20241A), Sc4BossState, 20, 110),
      Ring(ZV_OPS(Sc4Val20241B), Sc4BossState, 20, 310),
      Ring(ZV_OPS(Sc5Val20241A), Sc5BossState, 30, 110),
      Ring(ZV_OPS(Sc5Val20241B), Sc5BossState, 30, 310),
      VRow(ZV_OPS(Sc5Val20241E), Sc5BossState, {.firstTick = 10, .muzzleX = 180, .top = 30, .slide = 30, .fall = 250}),
      VRow(ZV_OPS(Sc5Val20241F), Sc5BossState, {.firstTick = 10, .muzzleX = 240, .top = 30, .slide = 30, .fall = 250}),
      Line(ZV_OPS(Sc5Vall3011A), 85, +5),
      Line(ZV_OPS(Sc5Vall3011B), 85, +4),
      Line(ZV_OPS(Sc5Vall3011J), 85, -4),
      Line(ZV_OPS(Sc5Vall3011K), 85, -5),
      Line(ZV_OPS(Sc5Vall3011L), 85, -6),
      Line(ZV_OPS(Sc5Vall3011M), 325, -5),
      Line(ZV_OPS(Sc5Vall3011N), 325, -4),
      Line(ZV_OPS(Sc5Vall3011V), 325, +4),
      Line(ZV_OPS(Sc5Vall3011W), 325, +5),
      Line(ZV_OPS(Sc5Vall3011X), 325, +6),
      SplitDrop(ZV_OPS(Sc8Val12A), Sc8BossState, {222, 200}, {{-30, 140}, {30, 140}}),
      SplitDrop(ZV_OPS(Sc8Val12B), Sc8BossState, {222, 200}, {{-39, 120}, {0, 120}, {39, 120}}),
      SplitDrop(ZV_OPS(Sc8Val12C), Sc8BossState, {172, 150}, {{-39, 120}, {0, 120}, {39, 120}}),
      SplitDrop(ZV_OPS(Sc8Val12D), Sc8BossState, {272, 150}, {{-39, 120}, {0, 120}, {39, 120}}),
      SplitDrop(ZV_OPS(Sc8Val12E), Sc8BossState, {142, 110}, {{-39, 120}, {0, 120}, {39, 120}}),
      SplitDrop(ZV_OPS(Sc8Val12F), Sc8BossState, {302, 110}, {{-39, 120}, {0, 120}, {39, 120}}),
      SplitDrop(ZV_OPS(Sc8Val12G), Sc8BossState, {222, 200}, {{-28, 110}, {28, 110}, {-80, 110}, {80, 110}}),
      // Its owner sinks in steps and drops the block at each stop, but no
      // stage runs that enemy. The top shots of the two columns close in.
      {.name = "Szak60Val201", .spawn = Szak60Val201_Fire, .move = Szak60Val201_Move,
       .draw = Szak60Val201_Draw, .shots = Szak60Val201, .aimed = nullptr, .count = 6,
       .owner = OwnerOf(Szak60[0]), .spawnsToFirstLaunch = 1,
       .muzzles = {{240, 60}, {240, 105}, {240, 120}, {40, 120}, {40, 105}, {40, 60}},
       .velocities = {{-28, 180}, {-14, 180}, {0, 180}, {0, 180}, {14, 180}, {28, 180}}, .shipFromOwnerX = -150,
       .bound = kBelowOnly, .freed = Freed::Parked, .freedWithRecordZero = false, .driftPerFallingShot = true},
  };
  return sets;
}

#undef ZV_OPS

class UnlaunchedSetsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
  void TearDown() override {
    PlayerAlive = 1;
    FrameDelta = 0;
    GameFixture::TearDown();
  }

  // A new game as the title starts it, the owner at its place in the field
  // and the ship where the set's row puts it.
  static void PrepareFor(const UnlaunchedSet& s) {
    Game_ResetForNewGame();
    BombActive = 0;
    *s.owner.x = kOwnerX;
    *s.owner.y = kOwnerY;
    PlayerX = kOwnerX + s.shipFromOwnerX;
    PlayerY = 500;
    FrameDelta = kFrame;
  }

  static int FailuresSoFar() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  }
};

TEST_F(UnlaunchedSetsTest, EachLaunchesAtItsMuzzlesFliesItsWayAndIsFreedAtItsBound) {
  for (const UnlaunchedSet& s : UnlaunchedSets()) {
    SCOPED_TRACE(s.name);
    PrepareFor(s);
    const int group = static_cast<int>(s.muzzles.size());
    ASSERT_EQ(s.velocities.size(), s.muzzles.size());

    // Launch: nothing before the set's first tick, then its first group at
    // the muzzles and nothing else.
    for (int call = 1; call < s.spawnsToFirstLaunch; ++call) s.spawn();
    for (int i = 0; i < s.count; ++i) ASSERT_FALSE(ShotOf(s, i).active) << "before the first tick, record " << i;
    s.spawn();
    for (int i = 0; i < s.count; ++i) {
      const Shot shot = ShotOf(s, i);
      if (i >= group) {
        EXPECT_FALSE(shot.active) << "record " << i << " belongs to a later group";
        continue;
      }
      EXPECT_TRUE(shot.active) << "record " << i;
      EXPECT_EQ(shot.at.x, kOwnerX + s.muzzles[i].x) << "record " << i;
      EXPECT_EQ(shot.at.y, kOwnerY + s.muzzles[i].y) << "record " << i;
    }

    // Flight: every frame each flying shot moves by its velocity; it stays
    // until the frame whose move takes its deciding point past the bound.
    const int failuresBefore = FailuresSoFar();
    std::vector<int> freedAt(group, -1);
    bool drawnOnScreen = false;
    for (int frame = 0; frame < 1200 && std::count(freedAt.begin(), freedAt.end(), -1) > 0; ++frame) {
      std::vector<Shot> before;
      for (int i = 0; i < group; ++i) before.push_back(ShotOf(s, i));
      const float falling = static_cast<float>(
          std::count_if(before.begin(), before.end(), [](const Shot& shot) { return shot.active; }));
      const float drift = s.driftPerFallingShot ? falling : 1.0f;
      auto expected = [&](int i) {
        return Point{before[i].at.x + drift * s.velocities[i].x * kFrame,
                     before[i].at.y + s.velocities[i].y * kFrame};
      };
      s.move();
      qzDraw::Clear();
      s.draw();
      for (int i = 0; i < group; ++i) {
        if (!before[i].active) continue;
        SCOPED_TRACE(testing::Message() << "record " << i << " on frame " << frame);
        const Shot now = ShotOf(s, i);
        const Point deciding = expected(s.freedWithRecordZero ? 0 : i);
        if (now.active) {
          EXPECT_NEAR(now.at.x, expected(i).x, 0.01f);
          EXPECT_NEAR(now.at.y, expected(i).y, 0.01f);
          EXPECT_FALSE(s.bound.Beyond(deciding)) << "still flying past its bound";
          const int left = std::max(static_cast<int>(now.at.x), ClipRect.left);
          const int top = std::max(static_cast<int>(now.at.y), ClipRect.top);
          const int right = std::min(static_cast<int>(now.at.x) + s.size, ClipRect.right);
          const int bottom = std::min(static_cast<int>(now.at.y) + s.size, ClipRect.bottom);
          if (right > left && bottom > top) drawnOnScreen |= LitPixels(BackBuffer, left, top, right, bottom) > 0;
          continue;
        }
        freedAt[i] = frame;
        EXPECT_TRUE(s.bound.Beyond(deciding)) << "freed before its bound";
        if (s.freed == Freed::Parked) {
          // The drift of the frame's later passes still moves the parked
          // record sideways.
          EXPECT_NEAR(now.at.x, -500.0f, 3.0f);
          EXPECT_EQ(now.at.y, 2550.0f);
        } else {
          EXPECT_NEAR(now.at.x, expected(i).x, 0.01f) << "left where it stopped";
          EXPECT_NEAR(now.at.y, expected(i).y, 0.01f) << "left where it stopped";
        }
      }
      for (int i = group; i < s.count; ++i) ASSERT_FALSE(ShotOf(s, i).active) << "record " << i;
      if (FailuresSoFar() > failuresBefore) break;  // one frame's report is enough
    }
    for (int i = 0; i < group; ++i) EXPECT_GT(freedAt[i], 0) << "record " << i << " was freed in flight";
    if (s.freedWithRecordZero) {
      EXPECT_EQ(std::count(freedAt.begin(), freedAt.end(), freedAt[0]), group) << "the line goes as a whole";
    }
    EXPECT_TRUE(drawnOnScreen) << "its shots showed while they flew in the field";
  }
}

}  // namespace

// The single enemies: the straight sinkers, Szak60's stepped sinking with
// its block, the side enemies' three-phase path with the sets fired in the
// stop, their bounds, and the draw of body or explosion.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/families/family_template.h"
#include "single_test_support.h"

namespace singletest {
namespace {

class SingleEnemy : public WorldTest {
 protected:

  static void Place(EnemyRecord& r, float x, float y) {
    r = EnemyRecord{};
    r.active = 1;
    r.x = x;
    r.y = y;
  }
};

struct Sinker {
  EnemyRecord* table;
  void (*spawn)();
  void (*move)();
};
const Sinker kSinkers[] = {
    {Szak50A, Szak50A_Spawn, Szak50A_Move},
    {Szak51, Szak51_Spawn, Szak51_Move},
    {Szak52C, Szak52C_Spawn, Szak52C_Move},
};

// A sinker falls straight at its own vy; y = 600 is still inside, beyond
// it the record is parked; a parked record stays parked.
TEST_F(SingleEnemy, SinkersFallStraightUntilTheyPassTheBottom) {
  for (const Sinker& s : kSinkers) {
    ResetWorld();
    s.spawn();
    EnemyRecord& r = s.table[0];
    float x = r.x, y = r.y, vy = r.vy;
    EXPECT_GE(vy, 60);
    EXPECT_LE(vy, 119);
    FrameDelta = 0.5f;
    s.move();
    EXPECT_EQ(r.x, x) << "no sideways drift";
    EXPECT_FLOAT_EQ(r.y, y + vy * 0.5f);
    r.y = BottomY(600);
    FrameDelta = 0;
    s.move();
    EXPECT_EQ(r.active, 1);
    r.y = BottomY(600) + 0.5f;
    s.move();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, EnemyParkX);
    EXPECT_EQ(r.y, EnemyParkY);
    FrameDelta = 0.5f;
    s.move();
    EXPECT_EQ(r.y, EnemyParkY);
  }
}

// Szak60 counts frames: 20 sinking at 130, 30 standing and dropping its
// block, 10 sinking at 60, and on the 61st the count goes back to 8, so
// every later cycle is 12 + 30 + 10 + 1 frames.
TEST_F(SingleEnemy, Szak60SinksInStepsAndDropsItsBlockWhileItStands) {
  Szak60_Spawn();
  EnemyRecord& r = Szak60[0];
  EXPECT_EQ(r.y, -300);
  EXPECT_EQ(r.hitCount, 0);
  FrameDelta = 0.01f;
  std::vector<char> phase;  // f fast, s standing, w slow, r reset
  for (int frame = 1; frame <= 61 + 53; ++frame) {
    float y = r.y;
    bool blockWasFree = ActiveCount(Szak60Val201, 6) == 0;
    Szak60_Move();
    float dy = r.y - y;
    if (std::abs(dy - 1.3f) < 1e-3f)
      phase.push_back('f');
    else if (std::abs(dy - 0.6f) < 1e-3f)
      phase.push_back('w');
    else if (dy == 0 && blockWasFree && ActiveCount(Szak60Val201, 6) == 6)
      phase.push_back('s');
    else if (dy == 0 && r.phaseCounter == 8)
      phase.push_back('r');
    else
      phase.push_back(dy == 0 ? 'S' : '?');
    if (phase.back() == 's' || phase.back() == 'S') {
      EXPECT_EQ(r.vx, 0);
    }
    // The block falls out of the way so that every standing frame starts
    // it again.
    for (ShotRecord& shot : Szak60Val201) BulletRules_Free(shot);
  }
  std::string got(phase.begin(), phase.end());
  std::string want = std::string(20, 'f') + std::string(30, 's') + std::string(10, 'w') + "r" +
                     std::string(12, 'f') + std::string(30, 's') + std::string(10, 'w') + "r";
  EXPECT_EQ(got, want);
}

// Szak60's bounds: y -300 is inside (a new one is not freed at once), and
// so are x -120 and 620.
TEST_F(SingleEnemy, Szak60Bounds) {
  struct Case {
    float x, y;
    bool stays;
  } cases[] = {{200, -300, true},  {200, -300.5f, false}, {FieldX(-120), 0, true}, {FieldX(-120) - 0.5f, 0, false},
               {FieldX(620), 0, true}, {FieldX(620) + 0.5f, 0, false}, {200, BottomY(600) + 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    Place(Szak60[0], c.x, c.y);
    Szak60[0].phaseCounter = 30;  // standing: the move leaves it where it is
    Szak60_Move();
    EXPECT_EQ(Szak60[0].active, c.stays ? 1 : 0);
  }
}

struct Side {
  EnemyRecord* table;
  void (*spawn)();
  void (*move)();
  ShotRecord* block;
  int blockSize;
  float way, entryEnd, entrySink, leaveClimb, leaveSide, spawnX, minSpawnY, maxSpawnY, maxX;
};
const Side kSides[] = {
    {Szak53L, Szak53L_Spawn, Szak53L_Move, Szak53LVal20241, 4, 1, 50, 0, -1, 250, -20, 100, 159, 620},
    {Szak53R, Szak53R_Spawn, Szak53R_Move, Szak53RVal20241, 4, -1, 50, 0, -1, 250, 620, 100, 159, 620},
    {Szak50L, Szak50L_Spawn, Szak50L_Move, Szak50LVal20241, 4, 1, 50, 0, -1, 250, -20, 50, 99, 620},
    {Szak50R, Szak50R_Spawn, Szak50R_Move, Szak50RVal20241, 4, -1, 50, 0, -1, 250, 640, 50, 99, 640},
    {Szak54L, Szak54L_Spawn, Szak54L_Move, Szak54LVal20241, 6, 1, 40, 170, 1, 150, -20, -150, -150, 620},
    {Szak54R, Szak54R_Spawn, Szak54R_Move, Szak54RVal20241, 6, -1, 40, 170, 1, 150, 620, -150, -150, 620},
};

// One move in each phase: the entry at vx (and the diagonal sink), the
// stop that zeroes vx and drops the block around the enemy, the leave at
// vy and the fixed sideways speed, and the gaps between the phases.
TEST_F(SingleEnemy, SideEnemiesFlyTheirThreePhases) {
  for (const Side& s : kSides) {
    SCOPED_TRACE(::testing::Message() << "entering with way " << s.way << " from x " << s.spawnX);
    ResetWorld();
    s.spawn();
    EnemyRecord& r = s.table[0];
    EXPECT_EQ(r.x, FieldX(static_cast<int>(s.spawnX)));
    EXPECT_GE(r.y, s.minSpawnY);
    EXPECT_LE(r.y, s.maxSpawnY);
    EXPECT_EQ(r.pathTimer, 0);
    r.y = 100;
    const float rate = s.entryEnd == 50 ? 45 : 40;

    FrameDelta = 0.1f;
    float x = r.x;
    s.move();  // timer 0 -> rate / 10: entry
    EXPECT_FLOAT_EQ(r.pathTimer, rate * 0.1f);
    EXPECT_FLOAT_EQ(r.x, x + s.way * 200 * 0.1f);
    EXPECT_FLOAT_EQ(r.y, 100 + s.entrySink * 0.1f);

    // Between the entry and the stop nothing moves and nothing fires.
    FrameDelta = 0.01f;
    r.pathTimer = s.entryEnd + 0.05f;
    x = r.x;
    float y = r.y;
    s.move();
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(ActiveCount(s.block, s.blockSize), 0);
    EXPECT_EQ(r.vx, 200);

    r.pathTimer = 60;
    s.move();
    EXPECT_EQ(r.vx, 0);
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(ActiveCount(s.block, s.blockSize), s.blockSize);
    EXPECT_EQ(s.block[0].x, r.x + 120);
    EXPECT_EQ(s.block[0].y, r.y + (s.blockSize == 4 ? 90 : 60));

    r.pathTimer = 100;
    s.move();
    EXPECT_FLOAT_EQ(r.y, y + s.leaveClimb * 280 * 0.01f);
    EXPECT_FLOAT_EQ(r.x, x + s.way * s.leaveSide * 0.01f);

    // Past the leave the timer starts again; with vx now 0 the next entry
    // phase leaves the enemy where it is, but for the diagonal sink.
    r.pathTimer = 120.9f;
    x = r.x;
    y = r.y;
    s.move();
    EXPECT_EQ(r.pathTimer, 0);
    EXPECT_EQ(r.x, x);
    s.move();
    EXPECT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y + s.entrySink * 0.01f);
  }
}

// The bounds: x from -20 to the family's right limit, y from -160 to 600,
// limits inside; active or not, a record outside is parked.
TEST_F(SingleEnemy, SideEnemiesAreFreedOutsideTheirBounds) {
  for (const Side& s : kSides) {
    struct Case {
      float x, y;
      bool stays;
    } cases[] = {{static_cast<float>(FieldX(-20)), 0, true},
                 {FieldX(-20) - 0.5f, 0, false},
                 {static_cast<float>(FieldX(static_cast<int>(s.maxX))), 0, true},
                 {FieldX(static_cast<int>(s.maxX)) + 0.5f, 0, false},
                 {300, -160, true},
                 {300, -160.5f, false},
                 {300, static_cast<float>(BottomY(600)), true},
                 {300, BottomY(600) + 0.5f, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "max x " << s.maxX << " at " << c.x << ", " << c.y);
      Place(s.table[0], c.x, c.y);
      s.table[0].pathTimer = 60;  // standing
      s.move();
      EXPECT_EQ(s.table[0].active, c.stays ? 1 : 0);
      if (!c.stays) {
        EXPECT_EQ(s.table[0].x, EnemyParkX);
      }
    }
  }
}

// Szak50R spawned at its right limit is not freed at once.
TEST_F(SingleEnemy, AnEnemyStartingOnItsRightLimitStays) {
  Szak50R_Spawn();
  Szak53R_Spawn();
  Szak50R_Move();
  Szak53R_Move();
  EXPECT_EQ(Szak50R[0].active, 1);
  EXPECT_EQ(Szak53R[0].active, 1);
}

// The whip sets and Szak50L's block are fired from Szak50R's stop only
// under the mode flags play never sets.
TEST_F(SingleEnemy, TheModeFlagsAddTheWhipsAndTheOtherBlock) {
  struct Case {
    int flagA, flagB;
    bool extra;
  } cases[] = {{1, 0, false}, {0, 0, false}, {2, 0, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ModeFlagA " << c.flagA << ", ModeFlagB " << c.flagB);
    ResetWorld();
    ModeFlagA = c.flagA;
    ModeFlagB = c.flagB;
    Place(Szak50R[0], 300, 100);
    Szak50R[0].pathTimer = 60;
    Place(Szak50L[0], 200, 80);
    Szak50L[0].pathTimer = 10;
    Szak50R_Move();
    EXPECT_EQ(ActiveCount(Szak50RVal20241, 4), 4);
    EXPECT_EQ(ActiveCount(Szak50LVal20241, 4), c.extra ? 4 : 0);
    if (c.extra) {
      EXPECT_EQ(Szak50LVal20241[0].x, 320) << "formed around Szak50L";
    }
    EXPECT_EQ(Szak50RVall3017[0].active, c.extra ? 1 : 0);
    EXPECT_EQ(Szak50RVall3018[6].active, c.extra ? 1 : 0);
    EXPECT_EQ(Szak50LVall3017[0].active, 0);
    Szak50L_Move();
    EXPECT_EQ(Szak50LVall3017[0].active, 0) << "Szak50L is not standing";
    Szak50L[0].pathTimer = 60;
    Szak50L_Move();
    EXPECT_EQ(Szak50LVall3017[0].active, c.extra ? 1 : 0);
    EXPECT_EQ(Szak50LVall3018[0].active, c.extra ? 1 : 0);
  }
}

// A Szak53L that started at y 159 is still above the field when its timer
// starts again; it waits there, drops a second block that falls into the
// field, and climbs out in its second leave.
TEST_F(SingleEnemy, ALowSzak53LDropsASecondBlockFromAboveTheField) {
  Szak53L_Spawn();
  Szak53L[0].y = 159;
  FrameDelta = 1.0f / 60;
  int frames = 0, restarts = 0, secondStarts = 0;
  float lastTimer = 0, yAtRestart = 0, secondBlockTop = 0, secondBlockLow = 0;
  while (Szak53L[0].active == 1 && frames < 1000) {
    bool free = ActiveCount(Szak53LVal20241, 4) == 0;
    Szak53L_Move();
    if (Szak53L[0].pathTimer < lastTimer) {
      ++restarts;
      yAtRestart = Szak53L[0].y;
    }
    if (restarts == 1 && free && ActiveCount(Szak53LVal20241, 4) == 4 && secondStarts++ == 0) {
      secondBlockTop = Szak53LVal20241[0].y;
      secondBlockLow = Szak53LVal20241[1].y;
    }
    Szak53LVal20241_Move();
    lastTimer = Szak53L[0].pathTimer;
    ++frames;
  }
  EXPECT_EQ(restarts, 1);
  // Within one frame's climb: the timer's last step may fall just past the
  // leaving phase.
  EXPECT_NEAR(yAtRestart, -149, 280.0f / 60);
  EXPECT_EQ(secondStarts, 1);
  EXPECT_NEAR(secondBlockTop, -59, 280.0f / 60);
  EXPECT_NEAR(secondBlockLow, -29, 280.0f / 60);
  EXPECT_EQ(Szak53L[0].active, 0);
  EXPECT_EQ(Szak53L[0].x, EnemyParkX);
}

// Szak54L is still in the field when its timer starts again: it sinks for
// the second entry and stops near the bottom. Its first block's lower rows
// have left by then, so the block is formed anew around it on every frame
// of the second stop, the lower rows freed below the field at once, while
// the top row hangs at the bottom edge.
TEST_F(SingleEnemy, Szak54LStopsTwiceAndItsSecondBlockHangsAtTheBottom) {
  Szak54L_Spawn();
  FrameDelta = 1.0f / 60;
  int restarts = 0, framesAfterReform = 0, placed = 0;
  bool reformedOnce = false;
  float lastTimer = 0, yAtRestart = 0, topMin = 1e9f, topMax = -1e9f;
  for (int frame = 0; frame < 1000 && Szak54L[0].active == 1; ++frame) {
    Szak54L_Move();
    if (Szak54L[0].pathTimer < lastTimer && restarts++ == 0) yAtRestart = Szak54L[0].y;
    lastTimer = Szak54L[0].pathTimer;
    bool stopping = Szak54L[0].pathTimer >= 41 && Szak54L[0].pathTimer <= 70;
    bool aroundTheEnemy = Szak54LVal20241[0].y == Szak54L[0].y + 60;
    if (restarts == 1 && stopping && aroundTheEnemy) reformedOnce = true;
    bool counted = restarts == 1 && stopping && reformedOnce;
    if (counted) {
      ++framesAfterReform;
      placed += aroundTheEnemy;
    }
    Szak54LVal20241_Move();
    if (counted) {
      topMin = std::min(topMin, Szak54LVal20241[0].y);
      topMax = std::max(topMax, Szak54LVal20241[0].y);
      EXPECT_EQ(Szak54LVal20241[2].active, 0) << "the lower rows fall out at once";
    }
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_NEAR(yAtRestart, 360, 10);
  EXPECT_GT(framesAfterReform, 20);
  EXPECT_EQ(placed, framesAfterReform) << "placed around the enemy on every frame of the rest of the stop";
  EXPECT_GE(topMin, 585);
  EXPECT_LE(topMax, BottomY(600));
  EXPECT_EQ(Szak54L[0].active, 0);
}

class SingleEnemyDraw : public WorldDrawTest {};

// The body shows at the truncated corner from the family's rectangle; a
// dying enemy shows its explosion instead, even once it is no longer
// active, and is freed after 16 drawn frames.
TEST_F(SingleEnemyDraw, BodyOrExplosion) {
  struct Case {
    EnemyRecord* table;
    void (*draw)();
    int picture, w, h;
  } cases[] = {
      {Szak50A, Szak50A_Draw, SpriteAssets::SZAK50, 140, 120}, {Szak51, Szak51_Draw, SpriteAssets::SZAK51, 240, 220},
      {Szak52C, Szak52C_Draw, SpriteAssets::SZAK52, 200, 160}, {Szak60, Szak60_Draw, SpriteAssets::SZAK60, 300, 300},
      {Szak53L, Szak53L_Draw, SpriteAssets::SZAK53, 200, 160}, {Szak53R, Szak53R_Draw, SpriteAssets::SZAK53, 200, 160},
      {Szak50L, Szak50L_Draw, SpriteAssets::SZAK50, 200, 160}, {Szak50R, Szak50R_Draw, SpriteAssets::SZAK50, 200, 160},
      {Szak54L, Szak54L_Draw, SpriteAssets::SZAK54, 200, 160}, {Szak54R, Szak54R_Draw, SpriteAssets::SZAK54, 200, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "body " << c.w << " x " << c.h);
    ResetWorld();
    c.table[0] = EnemyRecord{};
    c.table[0].x = 250.9f;
    c.table[0].y = 100.8f;
    qzDraw::Clear();
    c.draw();  // not active: the body is drawn all the same
    Match m = CompareWithPicture(c.picture, 0, 0, std::min(c.w, 300), std::min(c.h, 300), 250, 100);
    EXPECT_GT(m.lit, 0);
    EXPECT_GT(m.same, m.lit * 9 / 10);

    c.table[0].dying = 1;
    int draws = 0;
    while (c.table[0].dying == 1 && draws < 40) {
      qzDraw::Clear();
      c.draw();
      ++draws;
      if (draws == 1) {
        Match body = CompareWithPicture(c.picture, 0, 0, c.w, c.h, 250, 100);
        EXPECT_LT(body.same, body.lit) << "the explosion replaces the body";
      }
    }
    EXPECT_EQ(draws, 16);
    EXPECT_EQ(c.table[0].x, EnemyParkX);
  }
}

}  // namespace
}  // namespace singletest

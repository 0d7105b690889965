// The boss template: every boss of the game is one BossState block, its
// defeat blasts, its lock tables and a BossDef row of constants; the four
// operations (SetHit, Move, Draw, Defeat) are written once here and each
// boss names them after its scene.
#pragma once

#include <span>

#include "enemies/families/enemy_record.h"
#include "stages/common/boss_state.h"

constexpr int BossLargeBlastCount = 8;
constexpr int BossSmallBlastCount = 6;
constexpr int BossMaxLockPoints = 9;

struct BossBlast {
  int animFrame;
  float x, y;
};

// The picture that a boss lets rise through the field before it enters.
struct BossIntro {
  float x, y;
  float speed;
};

// One damage smoke puff: drawn while 0 < hp <= maxHp, cell f of its
// picture at (dx, dy + slide * f) from the boss's truncated top-left corner.
struct BossSmokePuff {
  float maxHp;
  int dx, dy;
  int slide;
  const int* picture;  // the SpriteAssets entry, read when drawing
};

// One window of a boss's path clock. Bounds are inclusive unless marked open;
// every window whose bounds hold runs, in table order.
struct BossPathWindow {
  enum Op {
    IntroPlace,  // draw the intro picture, then put it at (a, b) with speed c
    IntroRise,   // draw the intro picture, then x := a and rise; parked above -480
    Place,       // boss at (a, b)
    Move,        // boss moves by (a, b) pixels per second
    Loop,        // path clock back to a
  };
  float lo;
  bool loOpen = false;
  float hi;  // a window without an upper bound uses a huge value
  bool hiOpen = false;
  Op op;
  float a = 0, b = 0, c = 0;
};

struct PictureRect {
  const int* picture;  // the SpriteAssets entry, read when drawing
  int right, bottom;   // the source rectangle is (0, 0, right, bottom)
};

// Where a defeat blast lands after each draw: x from the boss's x plus a
// random 0 to width - 1 (less the kind's offset), y from the boss's y plus a
// random 0 to height - 1.
struct BlastSpread {
  int width, height;
};

// The lock points of the lasers at a boss: a left and a right table of the
// same size, one entry per lock point.
struct BossLockTables {
  LockOnTarget* left;
  LockOnTarget* right;
  int count;
};

template <int N>
constexpr BossLockTables LockTables(LockOnTarget (&left)[N], LockOnTarget (&right)[N]) {
  static_assert(N <= BossMaxLockPoints);
  return {left, right, N};
}

// The lock-on sight's box: from (bx + 40, by + 40) to (bx + right,
// by + bottom) of the boss's truncated corner, bounds included.
struct BossSightBox {
  int right, bottom;
};

// What the player's shots hit: x from bx + left to bx + right (the volley's
// to bx + volleyRight), and the points of each weapon's hit.
// A bomb fragment's hit takes bombDamage hit points, times FrameDelta.
struct BossHitBox {
  int left, right, volleyRight;
  int subPoints, mainPoints, volleyPoints;
  float bombDamage = 40;
};

// A row names what its boss has; the fields with a default are what a boss
// may lack, or what its stage has not laid out yet.
struct BossDef {
  int scene;
  const char* name;
  BossState* state;
  float startHp;
  // Some bosses keep hitSeen and hitFlag across the stage-content reset.
  bool resetKeepsHitFlags;
  BossHitBox hitBox;
  BossLockTables locks;
  bool drawsLockTable[2] = {false, false};  // Draw shows the marks of these tables, left first
  BossSightBox sight;
  BossBlast* largeBlasts;  // BossLargeBlastCount records
  BossBlast* smallBlasts;  // BossSmallBlastCount records
  BlastSpread largeSpread, smallSpread;
  PictureRect body = {};
  std::span<const BossSmokePuff> smoke;
  // The rising picture before the boss enters; null when it has none.
  BossIntro* intro = nullptr;
  PictureRect introPicture = {};
  std::span<const BossPathWindow> path;
  int nextScene;
  int transitionSteps;
  // Parks every bullet set of the boss's stage section; null: none yet.
  void (*parkSets)() = nullptr;
};

void Boss_SetHit(const BossDef& boss);
void Boss_Move(const BossDef& boss);
void Boss_Draw(const BossDef& boss);
void Boss_Defeat(const BossDef& boss);
// The stage-content reset's section of one boss: the state block at its
// start values (parked, full hit points, every counter 0), the intro picture
// parked, the boss's bullet sets parked, then its blasts.
void Boss_ResetState(const BossDef& boss);
// The common reset's lock marks: not locked, at (-500, 500).
void Boss_ClearLocks(const BossDef& boss);

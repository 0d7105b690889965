// The boss template: every boss of the game is one BossState block, its
// defeat blasts, its lock marks and a row of constants; the four operations
// (SetHit, Move, Draw, Defeat) are written once here and each boss names them
// after its scene.
#pragma once

#include "enemies/families/enemy_record.h"

constexpr int BossMaxEmitters = 18;
constexpr int BossLargeBlastCount = 8;
constexpr int BossSmallBlastCount = 6;
constexpr int BossLockPoints = 3;

struct BossState {
  int smokeCycle;
  int smokeFrame;
  int attackCounter;
  int emitterCounters[BossMaxEmitters];  // a boss uses the first few
  float x, y;
  float pathTimer;
  float hp;
  float defeatTimer;
  int noHit;
  int hitSeen;
  int hitFlag;
};

struct BossBlast {
  int animFrame;
  float x, y;
};

// An intro picture that a boss shows before it enters.
struct BossIntro {
  float x, y;
  float speed;
};

// One damage smoke puff: drawn while 0 < hp <= maxHp, sliding down 28 pixels
// per cell from its offset to the boss's top-left corner.
struct BossSmokePuff {
  float maxHp;
  int dx, dy;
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
  bool loOpen;
  float hi;  // a window without an upper bound uses a huge value
  bool hiOpen;
  Op op;
  float a, b, c;
};

struct PictureRect {
  const int* picture;  // the SpriteAssets entry, read when drawing
  int right, bottom;   // the source rectangle is (0, 0, right, bottom)
};

struct BossDef {
  BossState* state;
  BossIntro* intro;
  BossBlast* largeBlasts;  // BossLargeBlastCount records
  BossBlast* smallBlasts;  // BossSmallBlastCount records
  // The lock points of the lasers at this boss (left, right); Draw shows the
  // marks of the tables it is told to, left first.
  LockOnTarget* lockTables[2];
  bool drawsLockTable[2];
  PictureRect body;
  PictureRect introPicture;
  const int* smokePicture;
  const BossSmokePuff* smoke;
  int smokeCount;
  const BossPathWindow* path;
  int pathCount;
  float startHp;
  int emitterCount;
  int spreadWidth, spreadHeight;  // the defeat blasts' random ranges
  int nextScene;
  int transitionSteps;
  // Some bosses keep hitSeen and hitFlag across the stage-content reset.
  bool resetKeepsHitFlags;
};

void Boss_SetHit(const BossDef& boss);
void Boss_Move(const BossDef& boss);
void Boss_Draw(const BossDef& boss);
void Boss_Defeat(const BossDef& boss);
// The stage-content reset's start values: parked, full hit points, every
// counter 0; the intro picture and the blasts parked.
void Boss_ResetState(const BossDef& boss);
// The state block alone, for a boss whose stage has not laid out the rest.
void BossState_Reset(BossState& state, float startHp, bool keepHitFlags);
// The common reset's lock marks: not locked, at (-500, 500).
void Boss_ClearLocks(const BossDef& boss);

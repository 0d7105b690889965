/*
 * Runs every boss from its BossDef row and BossState block. Boss_Move advances the path clock and
 * runs each window covering it. Boss_Draw draws the body, damage smoke and lock marks, then calls
 * Boss_Defeat; from zero hit points that animates the blasts and, past defeat time 70, resets the
 * stages and starts the transition. Boss_ResetState and Boss_ClearLocks return the state, intro,
 * blasts and lock tables to rest.
 */
#include "stages/common/boss_template.h"

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/resets.h"
#include "game/sprite_assets.h"

namespace {

constexpr float kParkX = -500, kParkY = 2550;
constexpr int kLockParkX = -500, kLockParkY = 500;
constexpr float kPathRate = 10;    // path units per second
constexpr float kDefeatRate = 10;  // defeat units per second
constexpr int kSmokeCells = 10, kSmokeCell = 80;
constexpr int kLargeCells = 4, kLargeCell = 160, kLargeOffset = -100;
constexpr int kSmallCells = 10, kSmallCell = 60, kSmallOffset = -40;
constexpr int kLockMarkSize = 60;

bool InWindow(const BossPathWindow& w, float t) {
  // An open bound excludes itself: a window with lo 10 open and hi 20 holds for t in (10, 20].
  bool aboveLow = w.loOpen ? t > w.lo : t >= w.lo;
  bool belowHigh = w.hiOpen ? t < w.hi : t <= w.hi;
  return aboveLow && belowHigh;
}

void DrawIntro(const BossDef& boss) {
  qzDraw::Blit(static_cast<int>(boss.intro->x), static_cast<int>(boss.intro->y), *boss.introPicture.picture, 0,
               0, boss.introPicture.right, boss.introPicture.bottom);
}

void RunWindow(const BossDef& boss, const BossPathWindow& w) {
  BossState& s = *boss.state;
  // A path names intro windows only when its boss has an intro picture.
  BossIntro* intro = boss.intro;
  switch (w.op) {
    case BossPathWindow::IntroPlace:
      DrawIntro(boss);
      intro->x = w.a;
      intro->y = w.b;
      intro->speed = w.c;
      break;
    case BossPathWindow::IntroRise:
      DrawIntro(boss);
      intro->x = w.a;
      intro->y -= intro->speed * FrameDelta;
      // Once above -480 the picture parks with speed 0, so later IntroRise calls leave its y at
      // 2550.
      if (intro->y < -480) *intro = BossIntro{kParkX, kParkY, 0};
      break;
    case BossPathWindow::Place:
      s.x = w.a;
      s.y = w.b;
      break;
    case BossPathWindow::Move:
      s.x += w.a * FrameDelta;
      s.y += w.b * FrameDelta;
      break;
    case BossPathWindow::Loop:
      // Boss_Move tests the remaining windows against the t it read before this, so they still run
      // this frame; the next call adds one frame's step to a.
      s.pathTimer = w.a;
      break;
  }
}

// Each blast is drawn where the previous call put it, then moved to a new
// random place over the boss: one draw for x, then one for y.
void StepBlasts(BossBlast* blasts, int count, int picture, int cell, int cells, int offsetX, BlastSpread spread,
                const BossState& s) {
  for (int i = 0; i < count; ++i) {
    BossBlast& b = blasts[i];
    qzDraw::Blit(static_cast<int>(b.x), static_cast<int>(b.y), picture, cell * b.animFrame, 0,
                 cell * b.animFrame + cell, cell);
    // The frame wraps to 0 after cells - 1, so large blasts cycle through frames 0 to 3.
    if (++b.animFrame > cells - 1) b.animFrame = 0;
    // offsetX shifts the spread left: with width 200 and offset -100, a blast lands from x - 100
    // to x + 99.
    b.x = s.x + static_cast<float>(qzRandom::Next() % spread.width + offsetX);
    b.y = s.y + static_cast<float>(qzRandom::Next() % spread.height);
  }
}

}  // namespace

void Boss_SetHit(const BossDef& boss) { boss.state->hitFlag = 1; }

void Boss_Move(const BossDef& boss) {
  // At FrameDelta 0.02 the clock rises 0.2 per frame, one path unit every tenth of a second.
  boss.state->pathTimer += kPathRate * FrameDelta;
  const float t = boss.state->pathTimer;
  // Overlapping Move windows both run, so their speeds add.
  for (const BossPathWindow& w : boss.path)
    if (InWindow(w, t)) RunWindow(boss, w);
}

void Boss_Draw(const BossDef& boss) {
  BossState& s = *boss.state;
  const int X = static_cast<int>(s.x), Y = static_cast<int>(s.y);
  qzDraw::Blit(X, Y, *boss.body.picture, 0, 0, boss.body.right, boss.body.bottom);
  // A hit flagged since the last draw moves into hitSeen here, so hitFlag lasts until the next
  // Draw.
  if (s.hitFlag > 0) {
    s.hitFlag = 0;
    s.hitSeen = 1;
  }
  const int f = s.smokeFrame;
  for (const BossSmokePuff& puff : boss.smoke) {
    // A puff shows only while the boss lives and its hit points are at or below the puff's
    // threshold; at hp 0 no smoke is drawn.
    if (s.hp > 0 && s.hp <= puff.maxHp)
      qzDraw::Blit(X + puff.dx, Y + puff.dy + puff.slide * f, *puff.picture, kSmokeCell * f, 0,
                   kSmokeCell * f + kSmokeCell, kSmokeCell);
  }
  // smokeFrame runs 0 to 9, and each wrap advances smokeCycle through 0 to 4.
  if (++s.smokeFrame > kSmokeCells - 1) {
    s.smokeFrame = 0;
    if (++s.smokeCycle > 4) s.smokeCycle = 0;
  }
  const LockOnTarget* const tables[] = {boss.locks.left, boss.locks.right};
  for (int t = 0; t < 2; ++t) {
    const LockOnTarget* table = tables[t];
    // A missing table, or one the row does not draw, is skipped; only locked entries get a mark.
    if (!table || !boss.drawsLockTable[t]) continue;
    for (int i = 0; i < boss.locks.count; ++i)
      if (table[i].locked != 0)
        qzDraw::Blit(table[i].x, table[i].y, SpriteAssets::ROCK1, 0, 0, kLockMarkSize, kLockMarkSize);
  }
  // Defeat advances only from Draw, so a boss that is not drawn does not progress its defeat.
  Boss_Defeat(boss);
}

void Boss_Defeat(const BossDef& boss) {
  BossState& s = *boss.state;
  if (s.hp > 0) return;
  StepBlasts(boss.largeBlasts, BossLargeBlastCount, SpriteAssets::BBAK1B, kLargeCell, kLargeCells, kLargeOffset,
             boss.largeSpread, s);
  StepBlasts(boss.smallBlasts, BossSmallBlastCount, SpriteAssets::ZBAK1B, kSmallCell, kSmallCells, kSmallOffset,
             boss.smallSpread, s);
  qzSound::Play(BomSound, -1);
  s.defeatTimer += kDefeatRate * FrameDelta;
  // Between defeat times 50 and 60, one second at kDefeatRate 10, the music is stopped on each
  // frame.
  if (s.defeatTimer > 50 && s.defeatTimer < 60) qzSound::StopMidi();
  if (s.defeatTimer > 70) {
    Game_ResetStages();
    qzDraw::StartTransition(ShakenLineDissolve, boss.transitionSteps, boss.nextScene);
  }
}

void Boss_ResetState(const BossDef& boss) {
  BossState& state = *boss.state;
  // The copy lets rows that ask for it keep their hit flags through the value reset.
  const BossState before = state;
  state = BossState{};
  if (boss.resetKeepsHitFlags) {
    state.hitSeen = before.hitSeen;
    state.hitFlag = before.hitFlag;
  }
  state.x = kParkX;
  state.y = kParkY;
  state.hp = boss.startHp;
  if (boss.intro) *boss.intro = BossIntro{kParkX, kParkY, 0};
  if (boss.parkSets) boss.parkSets();
  for (int i = 0; i < BossSmallBlastCount; ++i) boss.smallBlasts[i] = BossBlast{0, kParkX, kParkY};
  for (int i = 0; i < BossLargeBlastCount; ++i) boss.largeBlasts[i] = BossBlast{0, kParkX, kParkY};
}

void Boss_ClearLocks(const BossDef& boss) {
  for (LockOnTarget* table : {boss.locks.left, boss.locks.right})
    for (int i = 0; i < boss.locks.count; ++i) table[i] = LockOnTarget{kLockParkX, kLockParkY, 0, 0};
}

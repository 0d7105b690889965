// A new game in one stage's scene with frames at FrameDelta 0, so the stage
// clock stays where a case puts it, and the checks the stages' frames and
// bosses share.
#pragma once

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "stages/common/boss_template.h"
#include "support/game_fixture.h"

// One frame at clock 2000, inside every boss window, from a counter value.
struct AttackCounterCase {
  int difficulty;
  float hp;
  int before, after;
};

class StageFrameFixture : public GameFixture {
 protected:
  StageFrameFixture(int scene, void (*frame)(), BossState& boss) : scene_(scene), frame_(frame), boss_(boss) {}

  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    ModeFlagA = 1;
    ModeFlagB = 0;
    Difficulty = 1;
    SceneNumber = scene_;
    FrameDelta = 0;
  }

  // The boss with `hp`, its counter at `counter`, and one frame at `clock`.
  void FrameWithBoss(float clock, float hp, int counter) {
    Game_ResetStages();
    FrameDelta = 0;
    boss_.hp = hp;
    boss_.attackCounter = counter;
    StageClock = clock;
    frame_();
  }

  // The attack counter steps only on frames inside the boss window, whose
  // bounds both lie outside.
  void ExpectBossWindow(float low, float high) {
    struct Case {
      float clock;
      bool runs;
    } cases[] = {{low, false}, {low + 0.01f, true}, {high - 0.01f, true}, {high, false}};
    for (const Case& c : cases) {
      FrameWithBoss(c.clock, 500, 7);
      EXPECT_EQ(boss_.attackCounter, c.runs ? 8 : 7) << "clock " << c.clock;
    }
  }

  void ExpectTimeOutFrom(float timeOut, float high) {
    struct Case {
      float clock;
      bool timedOut;
    } cases[] = {{timeOut - 0.01f, false}, {timeOut, true}, {high - 0.01f, true}};
    for (const Case& c : cases) {
      FrameWithBoss(c.clock, 500, 7);
      EXPECT_EQ(boss_.hp == 0, c.timedOut) << "clock " << c.clock;
    }
  }

  template <int N>
  void ExpectAttackCounter(const AttackCounterCase (&cases)[N]) {
    for (const AttackCounterCase& c : cases) {
      Difficulty = c.difficulty;
      FrameWithBoss(2000, c.hp, c.before);
      EXPECT_EQ(boss_.attackCounter, c.after) << "difficulty " << c.difficulty << " hp " << c.hp << " from "
                                              << c.before;
    }
  }

  void Frame() { frame_(); }
  BossState& Boss() { return boss_; }

 private:
  int scene_;
  void (*frame_)();
  BossState& boss_;
};

// A started game with the stages reset and FrameDelta 1/60, for a boss's
// own parts: its path, reset, pictures and defeat.
class StageBossFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    FrameDelta = 1.0f / 60;
  }
};

// The stage a defeated boss ends and the one it hands over to, with the
// dissolve's steps and the hit points the stage reset gives back.
struct DefeatHandOver {
  int scene, nextScene;
  int steps;
  float fullHp;
};

// The defeat timer gains 10 x FrameDelta a call: at 70 nothing yet, past it
// the resets and the dissolve to the next scene.
inline void ExpectDefeatHandsOver(const BossDef& boss, const DefeatHandOver& to) {
  SceneNumber = to.scene;
  boss.state->hp = 0;
  boss.state->defeatTimer = 70 - 10.0f / 60;
  Boss_Defeat(boss);
  EXPECT_EQ(SceneNumber, to.scene) << "70 itself does not end the stage";
  Boss_Defeat(boss);
  EXPECT_EQ(SceneNumber, to.nextScene);
  EXPECT_EQ(ScreenTransition.steps, to.steps);
  EXPECT_EQ(boss.state->hp, to.fullHp) << "the resets ran";
}

// One call of a boss's move at FrameDelta 1/60, which adds 1/6 to the path
// clock first.
struct BossPathCase {
  const char* what;
  float timerAfter;  // the path clock once the call has added its step
  float xBefore, yBefore;
  float expectX, expectY, expectTimer;
};

template <int N>
void ExpectBossPath(const BossDef& boss, const BossPathCase (&cases)[N]) {
  constexpr float step = 10.0f / 60;
  FrameDelta = 1.0f / 60;
  BossState& s = *boss.state;
  for (const BossPathCase& c : cases) {
    s.pathTimer = c.timerAfter - step;
    s.x = c.xBefore;
    s.y = c.yBefore;
    Boss_Move(boss);
    EXPECT_NEAR(s.x, c.expectX, 1e-3) << c.what;
    EXPECT_NEAR(s.y, c.expectY, 1e-3) << c.what;
    EXPECT_NEAR(s.pathTimer, c.expectTimer, 1e-3) << c.what;
  }
}

// Nothing is allocated while a stage runs: this program counts every call of
// the global operator new and expects none over 600 stage frames.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/screen_layout.h"
#include "platform/headless_audio.h"
#include "player/bomb.h"
#include "player/lock_lasers_boss.h"
#include "game/scenes.h"
#include "stages/common/boss_list.h"
#include "stages/scene7/sc7_bolts.h"
#include "stages/scene7/sc7_falling_sets.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "test_stage_frame.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* Allocate(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// With the sound device on: the shots play their sound every few frames.
class SoundingStageFrameTest : public StageFrameTest {
 protected:
  void BeforeStart() override { plat::headless::SetSoundDeviceAvailable(true); }
};

TEST_F(SoundingStageFrameTest, SixHundredStageFramesAllocateNothing) {
  // A ship that dies stops firing for a while; whether it is hit depends on
  // every random number drawn since the seed.
  NoDeath = 1;
  RunStageFrames(2);  // the keys read as held from here on
  // Kept alive whatever the random layout brings, so that both weapons fire
  // all the way.
  NoDeath = 1;
  const int startIndex = ReplayIndex;
  gAllocations = 0;
  gCounting = true;
  int flyingAtTheEnd = 0;
  RunStageFrames(600);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(ReplayIndex, startIndex + 600) << "every frame ran the ship's step";
  for (int k = 0; k < PlayerShotCount; ++k) flyingAtTheEnd += MainShots[k].active + SubShots[k].active;
  EXPECT_GE(flyingAtTheEnd, 60) << "both weapons kept firing";
  EXPECT_GT(StageClock, 200.0f);
}

TEST_F(SoundingStageFrameTest, BossFightFramesAllocateNothing) {
  RunStageFrames(2);
  NoDeath = 1;
  StageClock = 1400;  // the boss is on the field and takes hits
  RunStageFrames(200);
  gAllocations = 0;
  gCounting = true;
  RunStageFrames(600);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_LT(Boss_OfScene(2)->state->hp, 1020) << "the shots reached the boss";
}

// A replay with the ship in the boss's sight: the boss lasers fly, and a
// bomb goes off every other second.
TEST_F(SoundingStageFrameTest, BombsAndTheReplaysLasersAllocateNothing) {
  RunStageFrames(2);
  NoDeath = 1;
  StageClock = 1400;
  RunStageFrames(200);
  // The boss in its sway, on the ship's sight.
  BossState& boss = *Boss_OfScene(2)->state;
  boss.pathTimer = 140;
  boss.x = 180;
  boss.y = 0;
  for (int i = 0; i < 1000; ++i) ReplayBuffer[i] = {PlayerTiltLevel, 300.0f, 40.0f};
  ReplayMode = 1;
  ReplayIndex = 0;
  BombStock = 99;
  int bombFrames = 0, laserFrames = 0;
  gAllocations = 0;
  gCounting = true;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 120 == 0) Bomb_Start();
    RunStageFrames(1);
    bombFrames += BombActive;
    bool laserFlies = false;
    for (int side : {0, 1})
      for (int i = 0; i < Boss_OfScene(2)->locks.count; ++i)
        laserFlies = laserFlies || BossLasers_Group(*Boss_OfScene(2), side)[i].active != 0;
    laserFrames += laserFlies ? 1 : 0;
  }
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(bombFrames, 5 * (BombLastTick - 1)) << "five bombs ran to their end";
  EXPECT_GT(laserFrames, 100) << "the boss lasers flew";
}

// The boss fight with every window of the attack schedule opened in turn:
// the Difficulty and the mode flags that open the conditional windows, and
// the attack counter walked across the whole cycle in steps of 7, narrower
// than any window.
TEST_F(SoundingStageFrameTest, EveryAttackWindowAllocatesNothing) {
  RunStageFrames(2);
  NoDeath = 1;
  Difficulty = 3;
  ModeFlagB = 1;
  StageClock = 1400;
  RunStageFrames(200);
  BossState& boss = *Boss_OfScene(2)->state;
  boss.hp = 900;
  gAllocations = 0;
  gCounting = true;
  for (int f = 0; f < 600; ++f) {
    boss.attackCounter = f * 7 % 4300;
    if (boss.hp < 100) boss.hp = 900;
    RunStageFrames(1);
  }
  gCounting = false;
  ModeFlagB = 0;
  EXPECT_EQ(gAllocations.load(), 0);
  for (int e = 0; e < 6; ++e) EXPECT_GT(boss.emitterCounters[e], 0) << "the spirals of emitter " << e << " ran";
}

// The scene-4, the second and the fifth boss and the bosses of scenes 7 and
// 9 at Difficulty 3, each through one whole attack cycle, so that every
// window of its schedule opens: the fifth's rings of 300 and its arm pieces
// among them. Scene 9 launches the fifth boss's ring of 300 from where that
// boss is parked, so it never stays in flight.
TEST_F(SoundingStageFrameTest, BossFightsThroughAWholeCycleAllocateNothing) {
  struct Case {
    int scene;
    float clock, homeX, hp;
    int cycle;
    std::vector<const AimedShotRecord*> rings;  // each must have flown (scene 7: bolts too)
  } cases[] = {
      // Nothing launches the scene-4 boss's rings.
      {4, 1400, static_cast<float>(FieldX(180)), 500, 1100, {}},
      {3, 1400, static_cast<float>(FieldX(150)), 900, 3710, {Sc3Val20241A, Sc3Val20241B}},
      {8, 1400, static_cast<float>(FieldX(170)), 1400, 4390, {Sc8Val20241A, Sc8Val20241C, Sc8Val20241D, Sc8Val20241H}},
      {7, 1400, static_cast<float>(FieldX(170)), 1370, 1610, {Sc7BoltA, Sc7BoltF, Sc7Val20241D}},
      {9, 1900, static_cast<float>(FieldX(160)), 1000, 1220, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneNumber = c.scene;
    Difficulty = 3;
    NoDeath = 1;
    RunStageFrames(2);
    StageClock = c.clock;
    BossState& boss = *Boss_OfScene(c.scene)->state;
    boss.pathTimer = 150;
    boss.x = c.homeX;
    boss.y = 0;
    boss.hp = c.hp;
    boss.attackCounter = 0;
    std::vector<int> ringsFlown(c.rings.size(), 0);
    gAllocations = 0;
    gCounting = true;
    int longestCycle = 0;
    for (int f = 0; f < c.cycle && !HasFatalFailure(); ++f) {
      RunStageFrames(1);
      longestCycle = std::max(longestCycle, boss.attackCounter);
      if (boss.hp < 100) boss.hp = c.hp;
      for (size_t r = 0; r < c.rings.size(); ++r) ringsFlown[r] += c.rings[r][0].active;
    }
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    for (size_t r = 0; r < c.rings.size(); ++r) EXPECT_GT(ringsFlown[r], 0) << "ring set " << r << " flew";
    EXPECT_EQ(longestCycle, c.cycle - 1) << "the counter ran through the cycle";
  }
}

// The third stage's boss fight, its heaviest load: every window of its
// attack schedule opened in turn (the counter walked across the cycle in
// steps of 7, narrower than any window), with the mode flags that open the
// conditional window and the split drops, and the hit points moved through
// the split drops' three windows.
TEST_F(SoundingStageFrameTest, ThirdStageBossFightAllocatesNothing) {
  SceneNumber = 5;
  NoDeath = 1;
  ModeFlagA = 2;
  ModeFlagB = 1;
  StageClock = 1600;
  BossState& boss = *Boss_OfScene(5)->state;
  RunStageFrames(200);
  const float hitPoints[] = {760, 475, 75};
  gAllocations = 0;
  gCounting = true;
  for (int f = 0; f < 700; ++f) {
    boss.attackCounter = f * 7 % 4900;
    boss.hp = hitPoints[f / 10 % 3];
    RunStageFrames(1);
  }
  gCounting = false;
  ModeFlagA = 1;
  ModeFlagB = 0;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(SceneNumber, 5);
  for (int e = 0; e < 6; ++e) EXPECT_GT(boss.emitterCounters[e], 0) << "the chains ran";
}

// The fourth stage's boss fight: the counter walked across its cycle of
// 1770 in steps of 7, narrower than any window, at Difficulty 1 (the split
// drops) and at Difficulty 3 (the beams).
TEST_F(SoundingStageFrameTest, FourthStageBossFightAllocatesNothing) {
  SceneNumber = 6;
  NoDeath = 1;
  StageClock = 1600;
  BossState& boss = *Boss_OfScene(6)->state;
  RunStageFrames(200);
  gAllocations = 0;
  gCounting = true;
  for (int difficulty : {1, 3}) {
    Difficulty = difficulty;
    for (int f = 0; f < 260; ++f) {
      boss.attackCounter = f * 7 % 1770;
      boss.hp = 500;
      RunStageFrames(1);
    }
  }
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(SceneNumber, 6);
  for (int e = 0; e < 6; ++e) EXPECT_GT(boss.emitterCounters[e], 0) << "the chains ran";
}

// The counter itself counts.
TEST(AllocationCounter, CountsAnAllocation) {
  gAllocations = 0;
  gCounting = true;
  int* p = new int(3);
  gCounting = false;
  delete p;
  EXPECT_EQ(gAllocations.load(), 1);
}

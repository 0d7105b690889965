// The stage road with a stage of recording hooks: where each hook stands in
// each step order, when the music starts, the attack cycle of each
// Difficulty, the volley step, and the power item's two orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/stage_clock.h"
#include "platform/headless_audio.h"
#include "player/player_fire.h"
#include "player/player_state.h"
#include "player/power_item.h"
#include "stages/common/boss_list.h"
#include "stages/common/stage_road.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace {

// Each recording hook appends its name here, so a test compares the whole sequence one frame
// produced; the fixture and the order test clear it, since it outlives every case.
std::vector<std::string> Calls;
// The counter value each run of the attack windows was handed, one entry per run.
std::vector<int> AttackCounters;

void Background() { Calls.push_back("background"); }
void Families() { Calls.push_back("families"); }
void TimeLine() { Calls.push_back("timeLine"); }
void PowerItemWindows() { Calls.push_back("powerItemWindows"); }
void BossSets() { Calls.push_back("bossSets"); }
void FamilySets() { Calls.push_back("familySets"); }
void Movers() { Calls.push_back("movers"); }
void Replay() { Calls.push_back("replay"); }
void AttackWindows(int counter) { AttackCounters.push_back(counter); }

// A stage with every hook recording, the first stage's boss, and its boss
// window from 1000 to 2000.
StageDef RecordingStage() {
  // The attack cycle gives one wrap length per Difficulty (100, 200, 300, 400), which the attack
  // test rebuilds as 100 times difficulty plus one; its clock of 1500 sits inside the boss window
  // and above the attack threshold.
  return {
      .clockRate = 20,
      .music = "MIDI/ZVMG1.MID",
      .background = Background,
      .boss = Boss_OfScene(2),
      .bossWindowLow = 1000,
      .bossWindowHigh = 2000,
      .attackThreshold = 1010,
      .attackCycle = {{100, 200, 300, 400}},
      .timeOut = 1900,
      .attackWindows = AttackWindows,
      .families = Families,
      .timeLine = TimeLine,
      .powerItemWindows = PowerItemWindows,
      .bossSets = BossSets,
      .familySets = FamilySets,
      .movers = Movers,
      .replayStep = Replay,
      .continueBombs = 5,
  };
}

// Counts the recorded MCI commands that begin with "open" (rfind at position 0 is a prefix test),
// so each start of the music adds one.
int MidiOpens() {
  int opens = 0;
  for (const std::string& c : plat::headless::MciCommands()) opens += c.rfind("open", 0) == 0 ? 1 : 0;
  return opens;
}

class StageRoad : public GameFixture {
 protected:
  // The assets are loaded before the new-game reset; the MCI record is then emptied so that music
  // counts start at zero for the case.
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    ShipType = 1;
    FrameDelta = 1.0f / 60;
    SceneFirstFrame = 0;
    Calls.clear();
    AttackCounters.clear();
    plat::headless::ClearMciCommands();
  }
};

struct OrderCase {
  StageStepOrder order;
  int replayMode;
  std::vector<std::string> calls;
};

TEST_F(StageRoad, HooksRunInTheirStageOrder) {
  const std::vector<std::string> tmpl = {"background", "families",   "timeLine", "powerItemWindows",
                                         "bossSets",   "familySets", "movers"};
  const OrderCase cases[] = {
      {StageStepOrder::Template, 0, tmpl},
      {StageStepOrder::PowerItemFallsFirst, 0, tmpl},
      {StageStepOrder::BossSetsBeforeFamilies, 0,
       {"background", "bossSets", "families", "timeLine", "powerItemWindows", "familySets", "movers"}},
      {StageStepOrder::Template, 1,
       {"background", "families", "timeLine", "powerItemWindows", "bossSets", "familySets", "movers", "replay"}},
  };
  for (const OrderCase& c : cases) {
    // The order's number times ten plus the replay mode, so the two Template cases still trace
    // apart.
    SCOPED_TRACE(static_cast<int>(c.order) * 10 + c.replayMode);
    StageDef stage = RecordingStage();
    stage.order = c.order;
    ReplayMode = c.replayMode;
    Calls.clear();
    Stage_RunFrame(stage);
    // PowerItemFallsFirst keeps the template's hook order, since it changes only where the item is
    // drawn; "replay" is appended after the movers only when ReplayMode is 1.
    EXPECT_EQ(Calls, c.calls);
  }
}

TEST_F(StageRoad, APausedFrameRunsNoHook) {
  // A paused frame runs no hook and leaves the stage clock at 0.
  Paused = 1;
  Stage_RunFrame(RecordingStage());
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(StageClock, 0.0f);
}

struct MusicCase {
  const char* name;
  MusicStart start;
  int firstFramePaused;  // the first frame comes while the game is paused
  int opensAfterFirst, opensAfterThird;
  int frameCountAfterThird;
};

TEST_F(StageRoad, MusicStartsOnceAtItsStageStep) {
  // SceneFrameCount climbs only in the frame-count mode: three unpaused frames give 3, a paused
  // first frame gives 2 and delays the open to the second frame, while OnFirstFrame opens on the
  // scene's first frame even when it is paused.
  const MusicCase cases[] = {
      {"frame count", MusicStart::AtFrameCountOne, 0, 1, 1, 3},
      {"frame count, paused first", MusicStart::AtFrameCountOne, 1, 0, 1, 2},
      {"first frame", MusicStart::OnFirstFrame, 0, 1, 1, 0},
      {"first frame, paused first", MusicStart::OnFirstFrame, 1, 1, 1, 0},
      {"none", MusicStart::None, 0, 0, 0, 0},
  };
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(c.name);
    StageDef stage = RecordingStage();
    stage.musicStart = c.start;
    // The no-music case also has no file to open.
    if (c.start == MusicStart::None) stage.music = nullptr;
    SceneFrameCount = 0;
    plat::headless::ClearMciCommands();
    Paused = c.firstFramePaused;
    // Only the first of the three frames is the scene's first frame.
    SceneFirstFrame = 1;
    Stage_RunFrame(stage);
    EXPECT_EQ(MidiOpens(), c.opensAfterFirst);
    Paused = 0;
    SceneFirstFrame = 0;
    Stage_RunFrame(stage);
    Stage_RunFrame(stage);
    EXPECT_EQ(MidiOpens(), c.opensAfterThird);
    EXPECT_EQ(SceneFrameCount, c.frameCountAfterThird);
  }
}

TEST_F(StageRoad, AttackCounterWrapsAtTheCycleOfItsDifficulty) {
  for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty) {
    const int cycle = 100 * (difficulty + 1);
    // One value stays below the wrap and one reaches it; for difficulty 0, 98 becomes 99, while 99
    // is handed to the windows as 100 and then stored as 0.
    for (int before : {cycle - 2, cycle - 1}) {
      SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", counter " + std::to_string(before));
      // Resetting the stages keeps one case's boss state from carrying into the next; hp 500 keeps
      // the boss alive.
      Game_ResetStages();
      Difficulty = difficulty;
      BossState& boss = *Boss_OfScene(2)->state;
      boss.hp = 500;
      boss.attackCounter = before;
      StageClock = 1500;
      AttackCounters.clear();
      Stage_RunFrame(RecordingStage());
      EXPECT_EQ(AttackCounters, std::vector<int>{before + 1}) << "the windows see the raised counter";
      EXPECT_EQ(boss.attackCounter, before + 1 == cycle ? 0 : before + 1);
    }
  }
}

TEST_F(StageRoad, VolleyStepRunsWhileAVolleyIsActive) {
  // An active volley advances the counter from 0 to 1; an inactive one leaves it at 0.
  for (int active : {1, 0}) {
    SCOPED_TRACE(active);
    VolleyActive = active;
    VolleyCounter = 0;
    Stage_RunFrame(RecordingStage());
    EXPECT_EQ(VolleyCounter, active);
  }
}

// The topmost row of the presented picture that shows anything between the
// item's left and right edges, below the status line.
int TopmostLitRow(int left, int right) {
  // The scan starts at row 100 to skip the status line and gives -1 when nothing in the columns is
  // lit.
  const PixelGrid shown = SnapshotPresented();
  for (int y = 100; y < shown.height; ++y)
    for (int x = left; x < right; ++x)
      if (shown.At(x, y) != 0) return y;
  return -1;
}

TEST_F(StageRoad, PowerItemIsDrawnBeforeOrAfterItFalls) {
  // With a speed of kFall / FrameDelta, one frame of 1/60 s moves the item exactly 30 pixels.
  constexpr float kFall = 30;
  int top[2] = {};
  const StageStepOrder orders[] = {StageStepOrder::Template, StageStepOrder::PowerItemFallsFirst};
  for (int k = 0; k < 2; ++k) {
    StageDef stage = RecordingStage();
    stage.order = orders[k];
    PlayerX = 600;
    PlayerY = 500;
    // The item starts at row 200, so a drawn item's top row is never above 200.
    PowerItem = PowerItemRecord{300, 200, kFall / FrameDelta, 1, 0};
    Stage_RunFrame(stage);
    top[k] = TopmostLitRow(300, 360);
    ASSERT_GE(top[k], 200) << "the item is drawn";
  }
  // Falling first draws the item after its 30-pixel move, so its top row lies exactly 30 rows
  // lower than in the template order.
  EXPECT_EQ(top[1] - top[0], static_cast<int>(kFall));
}

}  // namespace

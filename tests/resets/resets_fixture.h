// Every value the resets write, scrambled, and what each reset must leave:
// every record of every table walked.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/families.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/background_layers.h"
#include "game/end_of_play.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "platform/headless.h"
#include "player/star_field.h"
#include "player/player_fire.h"
#include "player/player_state.h"
#include "player/ship_debris.h"
#include "player/ship_launch.h"
#include "player/shot_tables.h"
#include "player/shot_volley_table.h"
#include "stages/common/boss_list.h"
#include "support/game_fixture.h"

namespace resets {

namespace hl = plat::headless;

// A fixed calendar time that SetUp gives the headless platform before scrambling, so every run
// sees the same clock.
inline constexpr std::time_t kCalendar = 1700000123;
// The angle the common reset gives every debris fragment. It is computed in floating point, so it
// is compared with ASSERT_FLOAT_EQ.
inline constexpr float kParkedAngle = static_cast<float>(-M_PI / 60.0);

// Every StraightShot set with its row, in the reset's order.
struct ShotSetRef {
  const char* name;
  // The set's records, which are overwritten by ScrambleEnemies and then checked.
  ShotRecord* records;
  int count;
  // The set's definition row, which tells how its records start their animation.
  const StraightShotSet* row;
};
// Each ZV_STRAIGHT_SHOT entry in straight_shot_list.h expands to one row: its name as a string,
// its record array, its slot count and the address of its Set row. Every set in that list
// therefore appears here exactly once, in the list's order.
inline const ShotSetRef kShotSets[] = {
#define ZV_STRAIGHT_SHOT(set, owner, slots, ...) {#set, set, slots, &set##Set},
#include "enemies/bullets/straight_shot_list.h"
#undef ZV_STRAIGHT_SHOT
};

// Twelve family lock tables; index t in this array and in kFamilyLockSizes refer to the same
// table, and the loops below count to 12 directly.
inline LockOnTarget* const kFamilyLockTables[] = {
    Szak3LockOnTargets,   Szak4LockOnTargets,   Szak6LLockOnTargets,  Szak6RLockOnTargets,
    Szak13LLockOnTargets, Szak13RLockOnTargets, Szak21ALockOnTargets, Szak22ALockOnTargets,
    Szak40ALockOnTargets, Szak41ALockOnTargets, Szak40BLockOnTargets, Szak41BLockOnTargets};
inline const int kFamilyLockSizes[] = {3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5};

// What the resets give each boss, in the boss list's order.
struct BossStart {
  // The scene the boss belongs to, used by ExpectEnemiesParked to find it through Boss_OfScene.
  int scene;
  float hp;
  // True when a reset leaves the hit flags at their scrambled 1; false means they are cleared to
  // 0.
  bool keepsHitFlags;
  int lockPoints;
};
// One row per boss, in BossList order. ExpectBossesAtStart checks both the count and each row's
// scene against the list. Only the first row, scene 2, clears its hit flags.
inline constexpr BossStart kBossStarts[] = {
    {2, 1020, false, 3}, {4, 600, true, 3}, {8, 1500, true, 5}, {5, 800, true, 3},
    {6, 1000, true, 5},  {7, 1400, true, 9}, {3, 1000, true, 5}, {9, 1220, true, 5},
};

// Compares text, not pointers, so a name matches wherever its string is stored.
inline bool NamedIn(const char* name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (std::string(n) == name) return true;
  return false;
}
// The families that park above the field, and the fields some families keep.
inline bool ParksHigh(const char* f) {
  return NamedIn(f, {"Szak9", "Szak12", "Szak30A", "Szak31A", "Szak32A", "Szak33A", "Szak30B", "Szak31B",
                     "Szak32B", "Szak33B", "Szak40A", "Szak41A", "Szak40B", "Szak41B"});
}
// These families keep the angle that ScrambleEnemies gave them.
inline bool KeepsAngle(const char* f) {
  return NamedIn(f, {"Szak6A", "Szak6B", "Szak6C", "Szak6L", "Szak6R", "Szak40A", "Szak41A", "Szak40B", "Szak41B"});
}

// Fills every enemy, lock, bullet and boss record with values no reset writes. The values the
// checks expect some families to keep (6 and 7 for the fire counters, 33 for the angle and 3 for
// the animation frame) all come from this one enemy record.
inline void ScrambleEnemies() {
  for (const FamilyDef* f : CommonFamilies)
    for (int i = 0; i < f->capacity; ++i) f->table[i] = {1, 2, 3, 33, 5, 6, 7, 8, 9, 10.5f, 100, 100, 12, 13, 1, 1, 1};
  for (int t = 0; t < 12; ++t)
    for (int i = 0; i < kFamilyLockSizes[t]; ++i) kFamilyLockTables[t][i] = {1, 2, 1, 4};
  for (const ShotSetRef& set : kShotSets)
    for (int i = 0; i < set.count; ++i) set.records[i] = {99, 4, 100, 100, 5, 6, 7, 1};
  for (const BossDef* boss : BossList) {
    for (LockOnTarget* table : {boss->locks.left, boss->locks.right})
      for (int i = 0; i < boss->locks.count; ++i) table[i] = {1, 2, 1, 4};
    *boss->state = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                    100, 100, 17, 18, 19, 1, 1, 1};
    // Some bosses have no intro record, so it is written only when present.
    if (boss->intro) *boss->intro = {1, 2, 3};
    for (int i = 0; i < BossLargeBlastCount; ++i) boss->largeBlasts[i] = {5, 1, 2};
    for (int i = 0; i < BossSmallBlastCount; ++i) boss->smallBlasts[i] = {5, 1, 2};
  }
}

// Every record of every common family, lock table and family bullet set in
// its parked state, the sets' animation cells within their ranges, and the
// star field scattered within its ranges; that the draws follow the seed is
// a test of its own.
inline void ExpectEnemiesParked() {
  for (const FamilyDef* f : CommonFamilies) {
    SCOPED_TRACE(f->name);
    for (int i = 0; i < f->capacity; ++i) {
      const EnemyRecord& r = f->table[i];
      ASSERT_EQ(r.x, -500.0f) << i;
      // For example, Szak9 parks at (-500, -500), while a family not in the high list parks at
      // (-500, 2550).
      ASSERT_EQ(r.y, ParksHigh(f->name) ? -500.0f : 2550.0f) << i;
      ASSERT_TRUE(r.vx == 0 && r.vy == 0 && r.noHit == 0 && r.active == 0 && r.dying == 0) << i;
      ASSERT_TRUE(r.explodeCycle == 0 && r.explodeFrame == 0 && r.phaseCounter == 0 && r.hitCount == 0 &&
                  r.pathTimer == 0)
          << i;
      ASSERT_EQ(r.spawnCounter, 0) << i;
      // Only the Szak53L and Szak53R families keep their fire counters.
      const bool keepsFire = NamedIn(f->name, {"Szak53L", "Szak53R"});
      ASSERT_EQ(r.fireCounterA, keepsFire ? 6 : 0) << i;
      ASSERT_EQ(r.fireCounterB, keepsFire ? 7 : 0) << i;
      ASSERT_EQ(r.angle, KeepsAngle(f->name) ? 33 : 0) << i;
      // Szak9 alone keeps its animation frame, left at its scrambled 3.
      ASSERT_EQ(r.animFrame, std::string(f->name) == "Szak9" ? 3 : 0) << i;
    }
  }
  for (int t = 0; t < 12; ++t)
    for (int i = 0; i < kFamilyLockSizes[t]; ++i) {
      const LockOnTarget& m = kFamilyLockTables[t][i];
      // Lock entries park at y 500, not 2550, and are unlocked.
      ASSERT_TRUE(m.x == -500 && m.y == 500 && m.locked == 0) << "lock table " << t << " entry " << i;
    }
  // Bosses are found by their scene rather than by list position. Each one's lock count is checked
  // first, since the loops walk that many entries of both tables.
  for (const BossStart& start : kBossStarts) {
    const BossDef& boss = *Boss_OfScene(start.scene);
    ASSERT_EQ(boss.locks.count, start.lockPoints) << boss.name;
    for (const LockOnTarget* table : {boss.locks.left, boss.locks.right})
      for (int i = 0; i < boss.locks.count; ++i)
        ASSERT_TRUE(table[i].x == -500 && table[i].y == 500 && table[i].locked == 0)
            << boss.name << " lock " << i;
  }
  for (const ShotSetRef& set : kShotSets) {
    SCOPED_TRACE(set.name);
    for (int i = 0; i < set.count; ++i) {
      const ShotRecord& r = set.records[i];
      ASSERT_TRUE(r.x == -500 && r.y == 2550 && r.vx == 0 && r.vy == 0 && r.active == 0) << i;
      // Sets whose animation starts at random get a cell from 0 to 9; every other set starts at
      // cell 0.
      if (set.row->animStart == ShotAnimStart::Random10) {
        ASSERT_GE(r.animFrame, 0) << i;
        ASSERT_LT(r.animFrame, 10) << i;
      } else {
        ASSERT_EQ(r.animFrame, 0) << i;
      }
    }
  }
  // The star field is checked only against its ranges: kind below StarKinds, x in [-400, 840), y
  // in [0, 480), no sideways speed, and falling speed in [100, 200).
  for (int i = 0; i < StarSpeckCount; ++i) {
    const StarSpeck& st = Starfield[i];
    ASSERT_TRUE(st.kind >= 0 && st.kind < StarKinds) << "speck " << i;
    ASSERT_TRUE(st.x >= -400 && st.x < 840 && st.y >= 0 && st.y < 480) << "speck " << i;
    ASSERT_TRUE(st.vx == 0 && st.vy >= 100 && st.vy < 200) << "speck " << i;
  }
}

// Every boss at its start values, in the list's order; only the scene-2
// boss also clears its hit flags.
inline void ExpectBossesAtStart() {
  // The table must have one row per boss, or some boss would go unchecked.
  ASSERT_EQ(std::size(kBossStarts), static_cast<std::size_t>(BossCount));
  for (int k = 0; k < BossCount; ++k) {
    const BossStart& start = kBossStarts[k];
    const BossDef& boss = *BossList[k];
    SCOPED_TRACE(boss.name);
    // A mismatch here means the list's order and the table's order differ, and every later
    // expectation would compare the wrong boss.
    ASSERT_EQ(boss.scene, start.scene) << "the reset's order";
    const BossState& b = *boss.state;
    EXPECT_EQ(b.x, -500.0f);
    EXPECT_EQ(b.y, 2550.0f);
    EXPECT_EQ(b.hp, start.hp);
    EXPECT_TRUE(b.smokeCycle == 0 && b.smokeFrame == 0 && b.attackCounter == 0 && b.pathTimer == 0 &&
                b.defeatTimer == 0 && b.noHit == 0);
    // The scene-2 boss expects both flags at 0; every other boss keeps the scrambled 1.
    const int flags = start.keepsHitFlags ? 1 : 0;
    EXPECT_TRUE(b.hitSeen == flags && b.hitFlag == flags);
    for (int e = 0; e < BossMaxEmitters; ++e) EXPECT_EQ(b.emitterCounters[e], 0) << e;
    // Bosses without an intro record skip this check.
    if (boss.intro) {
      EXPECT_TRUE(boss.intro->x == -500 && boss.intro->y == 2550 && boss.intro->speed == 0);
    }
    for (int i = 0; i < BossLargeBlastCount; ++i) {
      const BossBlast& blast = boss.largeBlasts[i];
      EXPECT_TRUE(blast.animFrame == 0 && blast.x == -500 && blast.y == 2550) << "large " << i;
    }
    for (int i = 0; i < BossSmallBlastCount; ++i) {
      const BossBlast& blast = boss.smallBlasts[i];
      EXPECT_TRUE(blast.animFrame == 0 && blast.x == -500 && blast.y == 2550) << "small " << i;
    }
  }
}

// Every value a reset may write, set to something no reset writes; returns
// the game-over wait timer it armed.
inline uint32_t Scramble() {
  // Each tile gets x 11 + i, so every tile holds a different value; ExpectGameKept reads tile 4999
  // of layer 9 back as 5010.
  for (int layer = 1; layer <= BgLayerCount; ++layer)
    for (int i = 0; i < BgLayerTiles; ++i) BgLayer(layer)[i] = {11.0f + i, 12.0f, 13.0f, 14.0f, 15};
  ReplayMode = 1;
  Difficulty = 3;
  ReplayIndex = 777;
  // The first and last replay records are marked so the checks can see that a new game leaves the
  // recorded path in place.
  ReplayBuffer[0] = {5, 1.5f, 2.5f};
  ReplayBuffer[ReplayCapacity - 1] = {6, 3.5f, 4.5f};
  Score = 4321;
  BombStock = -1;
  Lives = -8;
  PlayerX = 222.5f;
  PlayerY = 333.5f;
  SideShots = 1;
  PowerItemCount = 4;
  for (ShipLaunchSequence& s : ShipLaunches) s = {.counter = 7, .x = 11.5f, .y = 12.5f, .done = 1};

  PlayerVX = PlayerVY = 99.0f;
  MainFireCounter = SubFireCounter = VolleyCounter = 17;
  PlayerRespawn = 1;
  RespawnCounter = 120;
  PlayerTilt = 6;
  PlayerTiltDir = -1;
  MainFireEnabled = SubFireEnabled = 0;
  BombActive = 1;
  BombTick = 9;
  VolleyActive = 1;
  MainShotFired = SubShotFired = 1;
  PlayerAlive = 0;
  // The common reset must change this to 800.
  GameOverCountdown = 3;
  GameOverClock = 4.5f;
  StageClock = 950.5f;
  SceneFrameCount = 4000;
  // The chained assignment sets all four flags to 1.
  GameOver = Paused = ContinuePrompt = ContinueDeclined = 1;
  for (DebrisFragment& d : DebrisFragments) d = {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10};
  for (int k = 0; k < PlayerShotCount; ++k) {
    // Each slot gets its own position and the step values 2 and 10, or 3 and 11. The common reset
    // parks the position but must keep these steps.
    MainShots[k] = {k, -k, 2, 10, 1};
    SubShots[k] = {k, -k, 3, 11, 1};
  }
  for (int k = 0; k < VolleyShotCount; ++k) VolleyShots[k] = {k, -k, 7.5f, 1};
  HiScore = 123456;
  ShipType = 2;
  BackgroundOff = 1;
  ModeFlagA = 2;
  ModeFlagB = 1;
  ScrambleEnemies();
  // This arms wait timer 1; its value is returned so ExpectProgramKept can show that no reset
  // touched it.
  qzSystem::SetWait(1, 5000);
  SceneNumber = 7;
  return WaitTimers[1];
}

// A test calls one reset after SetUp and then checks what it set and kept with the Expect groups
// below.
class Resets : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    hl::SetCalendarTime(kCalendar);
    // The armed timer value is kept for ExpectProgramKept to compare.
    waitTimer1 = Scramble();
  }
  uint32_t waitTimer1 = 0;

  // What the new-game reset sets.
  static void ExpectNewGame() {
    for (int layer = 1; layer <= BgLayerCount; ++layer) {
      SCOPED_TRACE(layer);
      // Layers 2 and 9 are placed off field at x -500, layers 5 to 8 at FieldX(80), and the rest
      // at FieldX(180). For example, layer 6 goes to FieldX(80).
      const float x = layer == 2 || layer == 9 ? -500.0f : layer >= 5 ? FieldX(80) : FieldX(180);
      // The tiles stack upwards 480 apart: tile i sits at top - 480 i, with layer 2 starting from
      // BottomY(0) and every other layer from BottomY(120).
      const int top = layer == 2 ? BottomY(0) : BottomY(120);
      for (int i = 0; i < BgLayerTiles; ++i) {
        const BgTile& t = BgLayer(layer)[i];
        ASSERT_EQ(t.x, x) << i;
        ASSERT_EQ(t.y, static_cast<float>(top - 480 * i)) << i;
        // The scrambled speed and active value stay, so the new-game reset sets only position,
        // plus sway for layers other than 2.
        ASSERT_EQ(t.speed, 13.0f) << "speed is not the strips' " << i;
        ASSERT_EQ(t.swaySpeed, layer == 2 ? 14.0f : 0.0f) << "layer 2 gets a place only " << i;
        ASSERT_EQ(t.active, 15) << i;
      }
    }
    EXPECT_EQ(ReplayMode, 0);
    EXPECT_EQ(Difficulty, 0);
    EXPECT_EQ(ReplayIndex, 0);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(BombStock, 5);
    // A new game starts with 999 lives, 5 bombs and the ship at FieldX(370), BottomY(520).
    EXPECT_EQ(Lives, 999);
    EXPECT_EQ(PlayerX, FieldX(370));
    EXPECT_EQ(PlayerY, BottomY(520));
    EXPECT_EQ(SideShots, 0);
    EXPECT_EQ(PowerItemCount, 0);
    for (const ShipLaunchSequence& s : ShipLaunches)
      EXPECT_TRUE(s.counter == 0 && s.x == -500.0f && s.y == 2550.0f && s.done == 0) << "launch parked";
    // The recorded path survives, so the last game can still be played back from record 0.
    EXPECT_EQ(ReplayBuffer[0].tilt, 5) << "the recorded path stays";
    EXPECT_EQ(ReplayBuffer[ReplayCapacity - 1].x, 3.5f);
  }

  // What the common reset sets.
  void ExpectStageCleared() {
    // The common reset parks every enemy table as well as the player's state.
    ExpectEnemiesParked();
    EXPECT_EQ(SceneFrameCount, 0);
    EXPECT_EQ(PlayerVX, 0.0f);
    EXPECT_EQ(PlayerVY, 0.0f);
    EXPECT_EQ(MainFireCounter, 0);
    EXPECT_EQ(SubFireCounter, 0);
    EXPECT_EQ(VolleyCounter, 0);
    EXPECT_EQ(PlayerRespawn, 0);
    EXPECT_EQ(RespawnCounter, 0);
    EXPECT_EQ(PlayerTilt, 3);
    EXPECT_EQ(PlayerTiltDir, 0);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
    EXPECT_EQ(BombActive, 0);
    EXPECT_EQ(BombTick, 0);
    EXPECT_EQ(VolleyActive, 0);
    EXPECT_EQ(MainShotFired, 0);
    // Only the main shot flag is lowered; the sub flag keeps its scrambled 1.
    EXPECT_EQ(SubShotFired, 1) << "only the main flag is lowered";
    EXPECT_EQ(PlayerAlive, 1);
    // The game-over countdown starts again from 800.
    EXPECT_EQ(GameOverCountdown, 800);
    EXPECT_EQ(StageClock, 0.0f);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(ContinuePrompt, 0);
    EXPECT_EQ(ContinueDeclined, 0);
    for (int i = 0; i < DebrisFragmentCount; ++i) {
      const DebrisFragment& d = DebrisFragments[i];
      ASSERT_EQ(d.x, -500.0f) << i;
      ASSERT_EQ(d.y, 2550.0f) << i;
      // Debris is parked at (-500, 2550) with the fixed parked angle and everything else at 0.
      ASSERT_FLOAT_EQ(d.angle, kParkedAngle) << i;
      ASSERT_TRUE(d.dx == 0 && d.dy == 0 && d.speed == 0 && d.launched == 0 && d.animColumn == 0 &&
                  d.animRow == 0 && d.animCounter == 0 && d.waveTimer == 0)
          << i;
    }
    for (int k = 0; k < PlayerShotCount; ++k) {
      for (const PlayerShot* table : {MainShots, SubShots}) {
        const PlayerShot& s = table[k];
        // Both shot tables park at (-500, 500), inactive.
        ASSERT_TRUE(s.x == -500 && s.y == 500 && s.active == 0) << k;
      }
      ASSERT_TRUE(MainShots[k].dx == 2 && MainShots[k].dy == 10) << "steps kept " << k;
      ASSERT_TRUE(SubShots[k].dx == 3 && SubShots[k].dy == 11) << "steps kept " << k;
    }
    for (int k = 0; k < VolleyShotCount; ++k) {
      const VolleyShot& s = VolleyShots[k];
      // Volley shots park the same way and also restart their path clock at 0.
      ASSERT_TRUE(s.x == -500 && s.y == 500 && s.pathClock == 0.0f && s.active == 0) << k;
    }
  }

  // What the common reset leaves alone of the program's state (the scenes
  // that call it set some of these themselves).
  void ExpectProgramKept() {
    // The game-over clock and wait timer 1 keep running through the reset.
    EXPECT_EQ(GameOverClock, 4.5f);
    EXPECT_EQ(WaitTimers[1], waitTimer1) << "the game-over pause runs on";
    EXPECT_EQ(HiScore, 123456);
    EXPECT_EQ(ShipType, 2);
    EXPECT_EQ(BackgroundOff, 1);
    EXPECT_EQ(ModeFlagA, 2);
    EXPECT_EQ(ModeFlagB, 1);
    EXPECT_EQ(SceneNumber, 7);
  }

  // What the new-game reset leaves alone.
  static void ExpectStageKept() {
    // Samples of the stage's state, including slot 5 of the shot, volley and debris tables, show
    // the new-game reset leaves them at their scrambled values.
    EXPECT_EQ(PlayerTilt, 6);
    EXPECT_EQ(MainFireEnabled, 0);
    EXPECT_EQ(StageClock, 950.5f);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(MainShots[5].active, 1);
    EXPECT_EQ(VolleyShots[5].active, 1);
    EXPECT_EQ(DebrisFragments[5].launched, 1);
  }

  // What the common reset leaves alone.
  static void ExpectGameKept() {
    // The player's stock, score, position, replay state, background tiles and launch sequences all
    // keep their scrambled values.
    EXPECT_EQ(Lives, -8);
    EXPECT_EQ(Score, 4321);
    EXPECT_EQ(BombStock, -1);
    EXPECT_EQ(SideShots, 1);
    EXPECT_EQ(PowerItemCount, 4);
    EXPECT_EQ(PlayerX, 222.5f) << "the ship starts the next stage where it was";
    EXPECT_EQ(PlayerY, 333.5f);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(ReplayMode, 1);
    EXPECT_EQ(ReplayIndex, 777);
    // 11 + 4999 is the x that Scramble gave tile 4999 of layer 9.
    EXPECT_EQ(BgLayer(9)[4999].x, 11.0f + 4999);
    EXPECT_EQ(BgLayer(1)[0].y, 12.0f);
    for (const ShipLaunchSequence& s : ShipLaunches)
      EXPECT_TRUE(s.counter == 7 && s.x == 11.5f && s.y == 12.5f && s.done == 1) << "launch kept";
  }

  // What the common reset leaves to the stage-content reset.
  static void ExpectBossesKept() {
    // Each boss still holds its scrambled 18 hp, x of 100 and blast frame 5, which shows the
    // common reset leaves bosses to the stage-content reset.
    for (const BossDef* boss : BossList) {
      EXPECT_EQ(boss->state->hp, 18.0f) << boss->name;
      EXPECT_EQ(boss->state->x, 100.0f) << boss->name;
      EXPECT_EQ(boss->largeBlasts[7].animFrame, 5) << boss->name;
    }
  }
};

}  // namespace resets

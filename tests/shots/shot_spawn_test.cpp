// Where the cadences start the main and sub shots: the straight shot at the
// ship's nose, the side shots beside it while side shots are on, each slot
// only if it is free.
#include "engine/qz_sound.h"
#include "game/sprite_assets.h"
#include "platform/headless_audio.h"
#include "shot_fixture.h"

namespace {

// True if any mix buffer of ShotSound has a voice playing in the headless audio; one sounding mix
// is enough.
bool ShotSoundPlaying() {
  const SoundObject& o = SoundObjectTable[ShotSound];
  for (int m = 0; m < o.mixCount; ++m) {
    plat::headless::VoiceState v;
    if (plat::headless::GetVoiceState(o.mixes[m].buffer, v) && v.playing) return true;
  }
  return false;
}

// What one slot of the fired table must hold after the step.
struct Slot {
  int active, x, y, dx;
};
constexpr int kUntouched = -99;  // the dx every slot holds before the step
// A slot the step must not start: still inactive at the parked place (-500, 500), with its dx
// never written.
constexpr Slot kFree{0, -500, 500, kUntouched};

// straight, left and right give the expected state of slot 1 and of the second slot of the left
// band and of the right band.
struct SpawnCase {
  const char* name;
  bool sub;
  int difficulty, shipType, sideShots;
  float shipX, shipY;
  bool straightBusy;  // slot 1 still flying at (7, 7)
  Slot straight, left, right;
};

// The shot starts 38 above the ship at its truncated place: 370.9 and 520.7 give (370, 482), and
// -10.7 gives -10, not -11. Main side shots start 15 to either side with dx 2 and sub side shots
// 30 to either side with dx 3, at Difficulty 1 or 3 and for ship type 2 alike.
const SpawnCase kSpawnCases[] = {
    {"main, no side shots", false, 1, 1, 0, 370.9f, 520.7f, false,
     {1, 370, 482, kUntouched}, kFree, kFree},
    {"main with side shots", false, 1, 1, 1, 370.9f, 520.7f, false,
     {1, 370, 482, kUntouched}, {1, 355, 482, 2}, {1, 385, 482, 2}},
    {"main at Difficulty 3: the same pattern", false, 3, 1, 1, 200.0f, 300.0f, false,
     {1, 200, 262, kUntouched}, {1, 185, 262, 2}, {1, 215, 262, 2}},
    {"sub, no side shots", true, 1, 1, 0, 180.0f, 220.0f, false,
     {1, 180, 182, kUntouched}, kFree, kFree},
    {"sub with side shots", true, 3, 1, 1, 560.2f, 540.9f, false,
     {1, 560, 502, kUntouched}, {1, 530, 502, 3}, {1, 590, 502, 3}},
    {"sub for ship type 2, as the replay fires it", true, 1, 2, 1, 400.0f, 400.0f, false,
     {1, 400, 362, kUntouched}, {1, 370, 362, 3}, {1, 430, 362, 3}},
    {"a replayed position left of the screen truncates toward zero", false, 1, 1, 1, -10.7f, 20.5f, false,
     {1, -10, -18, kUntouched}, {1, -25, -18, 2}, {1, 5, -18, 2}},
    {"side shots start beside a straight shot still in flight", false, 1, 1, 1, 370.0f, 520.0f, true,
     {1, 7, 7, kUntouched}, {1, 355, 482, 2}, {1, 385, 482, 2}},
    {"sub side shots beside a busy straight slot", true, 1, 1, 1, 370.0f, 520.0f, true,
     {1, 7, 7, kUntouched}, {1, 340, 482, 3}, {1, 400, 482, 3}},
};

}  // namespace

TEST_F(ShotTest, FourthCadenceStepStartsTheBandsFirstSlots) {
  for (const SpawnCase& c : kSpawnCases) {
    SCOPED_TRACE(c.name);
    PlayerShot* table = c.sub ? SubShots : MainShots;
    PlayerShots_Park();
    // Marking every dx shows any slot the step writes, including a straight slot whose dx must
    // stay unwritten.
    for (int k = 0; k < PlayerShotCount; ++k) table[k].dx = kUntouched;
    if (c.straightBusy) table[1] = {7, 7, kUntouched, 10, 1};
    Difficulty = c.difficulty;
    ShipType = c.shipType;
    SideShots = c.sideShots;
    PlayerX = c.shipX;
    PlayerY = c.shipY;
    MainFireCounter = SubFireCounter = 0;
    MainShotFired = SubShotFired = 0;
    qzSound::Stop(ShotSound, -1);
    // The sound is stopped first so that a sound started by this step can be told.
    ASSERT_FALSE(ShotSoundPlaying());

    // The first three cadence steps start nothing; only slot 1 is active, and only when the case
    // keeps it busy.
    for (int step = 1; step <= 3; ++step) c.sub ? Player_FireSub() : Player_FireMain();
    for (int k = 0; k < PlayerShotCount; ++k) EXPECT_EQ(table[k].active, c.straightBusy && k == 1) << k;
    c.sub ? Player_FireSub() : Player_FireMain();

    const Slot* expected[] = {&c.straight, &c.left, &c.right};
    const int slots[] = {1, LeftBandStart + 1, RightBandStart + 1};
    for (int i = 0; i < 3; ++i) {
      const PlayerShot& s = table[slots[i]];
      SCOPED_TRACE(slots[i]);
      EXPECT_EQ(s.active, expected[i]->active);
      EXPECT_EQ(s.x, expected[i]->x);
      EXPECT_EQ(s.y, expected[i]->y);
      EXPECT_EQ(s.dx, expected[i]->dx);
      if (s.active) {
        EXPECT_EQ(s.dy, 10);
      }
    }
    // Any active slot besides the three checked means the step started a second slot in some band.
    int others = 0;
    for (int k = 0; k < PlayerShotCount; ++k)
      if (k != slots[0] && k != slots[1] && k != slots[2]) others += table[k].active;
    EXPECT_EQ(others, 0) << "one step starts at most one slot per band";
    // Firing one weapon must leave the other weapon's table untouched.
    const PlayerShot* other = c.sub ? MainShots : SubShots;
    for (int k = 0; k < PlayerShotCount; ++k) EXPECT_EQ(other[k].active, 0) << "the other weapon's table";

    // A busy straight slot blocks only the straight shot: the side slots still start, but neither
    // the muzzle flag nor the sound is raised.
    const int fresh = c.straightBusy ? 0 : 1;
    EXPECT_EQ(c.sub ? SubShotFired : MainShotFired, fresh) << "the muzzle flag follows the straight shot";
    EXPECT_EQ(c.sub ? MainShotFired : SubShotFired, 0);
    EXPECT_EQ(ShotSoundPlaying(), fresh == 1) << "only a fresh straight shot sounds";
  }
}

// Held fire over a long run: one slot per band every fourth step, slots 1 to
// 25 in turn, so the first slot of each band is never used.
TEST_F(ShotTest, SustainedFireCyclesThroughSlotsOneToTwentyFive) {
  SideShots = 1;
  int starts[PlayerShotCount] = {};
  for (int step = 1; step <= 400; ++step) {
    // Freeing every slot before each step takes flight out of the picture, so the cadence alone
    // chooses the slot.
    for (PlayerShot& s : MainShots) s.active = 0;  // every slot free again
    Player_FireMain();
    for (int k = 0; k < PlayerShotCount; ++k) starts[k] += MainShots[k].active;
    if (step % 4 != 0) {
      for (const PlayerShot& s : MainShots) ASSERT_EQ(s.active, 0) << "step " << step;
    } else {
      // The n-th start uses slot (n - 1) mod 25 + 1: step 4 gives slot 1, step 100 gives slot 25
      // and step 104 gives slot 1 again. 400 steps give 100 starts, four for each slot.
      const int k = (step / 4 - 1) % 25 + 1;
      ASSERT_EQ(MainShots[k].active, 1) << "step " << step;
      ASSERT_EQ(MainShots[LeftBandStart + k].active, 1) << "step " << step;
      ASSERT_EQ(MainShots[RightBandStart + k].active, 1) << "step " << step;
    }
  }
  // The band's own first slot, index 0 of its band, is never chosen by the cadence.
  for (int band : {0, LeftBandStart, RightBandStart}) {
    EXPECT_EQ(starts[band], 0) << "slot " << band << " is never started";
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(starts[band + k], 4) << "slot " << band + k;
  }
}

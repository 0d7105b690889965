// The ship's death sequence frame by frame, the respawn phase that follows
// it, and the hits that do not count.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/qz_sound.h"
#include "platform/headless_audio.h"
#include "support/angles.h"
#include "support/debris_edge_checks.h"
#include "support/play_fixture.h"

namespace {

constexpr int kWaveStart[5] = {1, 10, 20, 30, 40};

void ExpectParked(const DebrisFragment& f, int i) {
  EXPECT_EQ(f.x, -500.0f) << "fragment " << i;
  EXPECT_EQ(f.y, 2550.0f) << "fragment " << i;
  EXPECT_FLOAT_EQ(f.angle, -kPi / 60) << "fragment " << i;
  EXPECT_EQ(f.dx, 0.0f);
  EXPECT_EQ(f.dy, 0.0f);
  EXPECT_EQ(f.speed, 0.0f);
  EXPECT_EQ(f.launched + f.animColumn + f.animRow + f.animCounter + f.waveTimer, 0) << "fragment " << i;
}

class DeathSequence : public PlayFixture {};

// The ship drifts every frame, as the movement step would move it, so that
// each ring must start from where the ship is on its own frame.
TEST_F(DeathSequence, RingsLeaveTheShipOnTheirFramesAndTheFifthTakesSixteenLives) {
  HitShip();
  for (int frame = 1; frame <= 50 && !HasFailure(); ++frame) {
    PlayerX += 1.0f;
    PlayerY -= 2.0f;
    const float shipX = PlayerX, shipY = PlayerY;
    SideShots = 1;
    PowerItemCount = 4;
    Frame();
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    EXPECT_EQ(SideShots, 0);
    EXPECT_EQ(PowerItemCount, 0);
    EXPECT_EQ(Lives, frame < 40 ? 999 : 983);
    EXPECT_EQ(PlayerAlive, frame < 50 ? 0 : 1);
    EXPECT_EQ(PlayerRespawn, frame < 50 ? 0 : 1);
    EXPECT_EQ(Paused, 0) << "983 lives open no prompt";
    for (int i = 0; i < DebrisFragmentCount; ++i) {
      const DebrisFragment& f = DebrisFragments[i];
      ASSERT_EQ(f.waveTimer, frame) << "fragment " << i;
      const int start = kWaveStart[i / 16];
      if (frame < start) {
        EXPECT_EQ(f.launched, 0) << "fragment " << i;
        EXPECT_EQ(f.x, -500.0f) << "fragment " << i;
        continue;
      }
      if (frame > start) continue;
      // Launched this frame from the ship, aimed at (20, 20), then moved once.
      ASSERT_EQ(f.launched, 1) << "fragment " << i;
      EXPECT_EQ(f.speed, 280.0f);
      EXPECT_FLOAT_EQ(f.dx, 20.0f - shipX);
      EXPECT_FLOAT_EQ(f.dy, 20.0f - shipY);
      const float step = 280.0f * FrameDelta;
      EXPECT_NEAR(f.x, shipX + std::cos(f.angle) * step, 1e-3) << "fragment " << i;
      EXPECT_NEAR(f.y, shipY + std::sin(f.angle) * step, 1e-3) << "fragment " << i;
      // Fragment j of a ring flies j x 22.5 degrees round from the ring's
      // first, which heads straight for (20, 20).
      const float toAim = std::atan2(20.0f - shipY, 20.0f - shipX);
      const float turn = (i % 16) * 2 * kPi / 16;
      EXPECT_NEAR(std::cos(f.angle), std::cos(toAim + turn), 1e-4) << "fragment " << i;
      EXPECT_NEAR(std::sin(f.angle), std::sin(toAim + turn), 1e-4) << "fragment " << i;
    }
  }
}

TEST_F(DeathSequence, RespawnPhaseLasts249FramesThenParksEveryFragment) {
  HitShip();
  Frames(50);
  ASSERT_EQ(PlayerRespawn, 1);
  Frames(248);
  EXPECT_EQ(PlayerRespawn, 1);
  EXPECT_EQ(RespawnCounter, 248);
  // The fragments neither move nor animate while the ship respawns.
  EXPECT_EQ(DebrisFragments[70].waveTimer, 50);
  Frame();
  EXPECT_EQ(PlayerRespawn, 0);
  EXPECT_EQ(RespawnCounter, 0);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(Lives, 983);
  for (int i = 0; i < DebrisFragmentCount; ++i) ExpectParked(DebrisFragments[i], i);
}

TEST_F(DeathSequence, HitsDuringTheRespawnPhaseAreUndoneOnTheNextFrame) {
  HitShip();
  Frames(50);
  for (int k = 0; k < 20; ++k) {
    Frames(10);
    HitShip();
    Frame();
    ASSERT_EQ(PlayerAlive, 1) << "hit " << k;
  }
  EXPECT_EQ(Lives, 983);
  EXPECT_EQ(DebrisFragments[0].waveTimer, 50) << "no second sequence started";
  // The frame that takes a hit back does not count towards the respawn.
  EXPECT_EQ(RespawnCounter, 200);
}

TEST_F(DeathSequence, UnderNoDeathAHitShipFliesOnUntouched) {
  NoDeath = 1;
  SideShots = 1;
  PowerItemCount = 2;
  HitShip();
  Frames(120);
  EXPECT_EQ(PlayerAlive, 0) << "the hit stands, so no bullet tests the ship again";
  EXPECT_EQ(PlayerRespawn, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(SideShots, 1);
  EXPECT_EQ(PowerItemCount, 2);
  for (int i = 0; i < DebrisFragmentCount; ++i) ExpectParked(DebrisFragments[i], i);
}

// Every fragment, launched or not, shows row 0 columns 0 to 7 and then row 1
// columns 1 to 7: 15 frames a cycle.
TEST_F(DeathSequence, FragmentsAnimateInStepThroughFifteenCells) {
  int cycle[15][2];
  for (int k = 0; k < 15; ++k) {
    cycle[k][0] = k < 8 ? k : k - 7;
    cycle[k][1] = k < 8 ? 0 : 1;
  }
  HitShip();
  for (int frame = 1; frame <= 40; ++frame) {
    Frame();
    for (int i : {0, 20, 79}) {
      ASSERT_EQ(DebrisFragments[i].animColumn, cycle[frame % 15][0]) << "frame " << frame << " fragment " << i;
      ASSERT_EQ(DebrisFragments[i].animRow, cycle[frame % 15][1]) << "frame " << frame << " fragment " << i;
    }
  }
}

TEST_F(DeathSequence, FragmentsLeavingTheScreenAreParkedAtEachEdge) {
  ExpectFragmentsParkedAtTheEdges({
      {795, 300, 0, true},
      {785, 300, 0, false},
      {-55, 300, kPi, true},
      {-45, 300, kPi, false},
      {400, 595, kPi / 2, true},
      {400, 585, kPi / 2, false},
      {400, -55, -kPi / 2, true},
      {400, -45, -kPi / 2, false},
  });
}

// One mix: each frame's play starts the sound over, so it plays out only
// after the sequence.
TEST_F(DeathSequence, ExplosionSoundRestartsEveryFrameAndPlaysOutAfterTheLast) {
  ASSERT_GE(BomSound, 0);
  const plat::SoundBuffer voice = SoundObjectTable[BomSound].mixes[0].buffer;
  plat::headless::VoiceState state;
  HitShip();
  for (int frame = 1; frame <= 50; ++frame) {
    Frame();
    ASSERT_TRUE(plat::headless::GetVoiceState(voice, state));
    ASSERT_TRUE(state.playing) << "frame " << frame;
    ASSERT_EQ(state.position, 0u) << "frame " << frame;
  }
  Frames(3);
  ASSERT_TRUE(plat::headless::GetVoiceState(voice, state));
  EXPECT_TRUE(!state.playing || state.position > 0u);
}

}  // namespace

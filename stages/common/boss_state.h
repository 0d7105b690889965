// The state block every boss keeps: what the player's weapons read and wear
// down, and the counters a boss's bullet sets advance.
#pragma once

constexpr int BossMaxEmitters = 18;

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

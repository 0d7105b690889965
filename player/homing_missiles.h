// The homing missiles of the highest difficulty: four swarms, one per
// target family, each a stream of 15 missiles per enemy slot. A stream is
// launched one missile a frame in a repeating cycle while its slot holds an
// enemy; every missile flies a fixed curve to its swarm's side, then homes
// on the slot's lock mark or flies straight on. Only the last missile of a
// stream destroys the enemy.
#pragma once

struct HomingMissile {
  float x, y;    // top-left of the 20x20 missile picture
  int active;    // 1 while the missile flies
  float dx, dy;  // offset to the aim point, worked out on every homing frame
  float angle;   // radians: 0 points right, pi/2 down
  float clock;   // curve clock: 0 at launch, 30 a second in flight
};

constexpr int MissileStreams = 3;
constexpr int MissilesPerStream = 15;
// The missile of a stream that destroys its enemy and scores.
constexpr int MissileFinisher = MissilesPerStream - 1;
// A stream's launch cycle, in frames.
constexpr int MissileCycle = 140;

#define ZV_MISSILE_SWARMS(X) X(Szak6L) X(Szak6R) X(Szak13L) X(Szak13R)

#define ZV_DECLARE_SWARM(name)                                          \
  extern HomingMissile name##Missiles[MissileStreams][MissilesPerStream]; \
  extern int name##MissileCounters[MissileStreams];                       \
  void Missile##name##_Launch();                                          \
  void Missile##name##_FireOne(int t, int j);                             \
  void Missile##name##_Update();                                          \
  void Missile##name##_Draw();
ZV_MISSILE_SWARMS(ZV_DECLARE_SWARM)
#undef ZV_DECLARE_SWARM

// The four schedules and the four updates, each in the swarms' order.
void Missiles_LaunchAll();
// The schedules as the stages that launch missiles run them: only at the
// hardest difficulty.
void Missiles_LaunchAtHardest();
void Missiles_UpdateAll();

// The per-stage reset's parts: the twelve launch counters to 0, and every
// missile at rest.
void MissileCounters_Reset();
void HomingMissiles_ParkAll();

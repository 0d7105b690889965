// The slot record every enemy family keeps in its fixed table, and the lock
// mark an enemy slot carries for the lock-on weapons.
#pragma once

// One enemy slot. Every family uses the same record; a family reads only the
// counters its behaviour needs and leaves the others at 0.
struct EnemyRecord {
  int explodeCycle;  // explosion passes completed, 0 or 1
  int explodeFrame;  // explosion cell shown at the next explosion step
  int animFrame;     // cell of the flame animation, 0 to 19
  int angle;         // rotation of a spinning body, whole degrees
  int spawnCounter;  // the slot's SpawnTick counter
  int fireCounterA, fireCounterB;  // spiral schedules kept in the owner
  int phaseCounter;  // frames of a stepped movement cycle
  int hitCount;      // contacts counted before a tough enemy gives way
  float pathTimer;   // path time in path units
  float x, y;        // top-left corner of the body picture, screen pixels
  float vx, vy;      // pixels per second
  int noHit;         // while not 0 the player weapons pass over the slot
  int active;        // 1 while the slot holds an enemy, alive or exploding
  int dying;         // 1 from the hit until the end of the explosion
};

// A free slot lies here: outside the clip rectangle, below every bound and
// outside every hit box.
constexpr float EnemyParkX = -500;
constexpr float EnemyParkY = 2550;

// One lock mark: the top-left corner of the 60x60 mark picture and whether
// the lock-on weapon has marked the enemy.
struct LockOnTarget {
  int x, y;
  int locked;
  int spare;
};

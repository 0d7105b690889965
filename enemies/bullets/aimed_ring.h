// The AimedRing kind: a set's records form rings of n; at its tick of a
// repeating cycle a ring leaves from one point of the owner (an enemy or a
// boss), its first shot aimed at the ship and record i turned by
// i x 360/n degrees, i counted over the whole set, so the ring spreads
// evenly with one shot on the aim. Per record tick counters as in the fans;
// flight and looks are the fans' strip.
#pragma once

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/bullets/bullet_owner.h"

struct AimedRingSet {
  AimedShotRecord* records;
  int count;     // rings x ringSize
  int ringSize;  // n
  BulletOwner owner;
  float offsetX, offsetY;
  float aimOffset;  // added to both PlayerX and PlayerY
  float speed;
  int period;
  const int* ticks;  // one per ring
  const int* picture;  // a SpriteAssets number: an animated strip
  AimedFlightBounds bounds;
  int animRandom;  // the reset's animation cell R(animRandom)
  int cell = 16;   // the strip's square cell
  int cells = 16;  // the cells of the strip
  float restHeading = AimedRestHeading;  // a parked record's heading
};

// Steps every counter (a tick equal to the period never comes), then
// launches each ring whose tick has come.
void AimedRing_Fire(const AimedRingSet& set);
// Launches record i if it is free.
void AimedRing_FireOne(const AimedRingSet& set, int i);
void AimedRing_Move(const AimedRingSet& set);
void AimedRing_Draw(const AimedRingSet& set);
void AimedRing_Park(const AimedRingSet& set);

// The named operations of a boss's ring set whose row is `set##Set` over
// the records `set`: Spawn steps the schedule, Launch starts one record.
#define ZV_AIMED_RING_BOSS_DECLARE(set, count) \
  extern AimedShotRecord set[count];           \
  extern const AimedRingSet set##Set;          \
  void set##_Spawn();                          \
  void set##_Launch(int i);                    \
  void set##_Move();                           \
  void set##_Draw();                           \
  void set##_Park();
#define ZV_AIMED_RING_BOSS_OPERATIONS(set)                          \
  void set##_Spawn() { AimedRing_Fire(set##Set); }                  \
  void set##_Launch(int i) { AimedRing_FireOne(set##Set, i); }      \
  void set##_Move() { AimedRing_Move(set##Set); }                   \
  void set##_Draw() { AimedRing_Draw(set##Set); }                   \
  void set##_Park() { AimedRing_Park(set##Set); }

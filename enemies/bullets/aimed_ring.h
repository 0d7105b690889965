// The AimedRing kind: a set's records form rings of n; at its tick of a
// repeating cycle a ring leaves from one point of the owner, its first shot
// aimed at the ship and record i turned by i x 360/n degrees, i counted over
// the whole set, so the ring spreads evenly with one shot on the aim. Per
// record tick counters as in the fans; flight and looks are the fans' strip.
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
  const int* picture;  // a SpriteAssets number: a strip of 16 cells
  AimedFlightBounds bounds;
  int animRandom;  // the reset's animation cell R(animRandom)
};

// Steps every counter (a tick equal to the period never comes), then
// launches each ring whose tick has come.
void AimedRing_Fire(const AimedRingSet& set);
// Launches record i if it is free.
void AimedRing_FireOne(const AimedRingSet& set, int i);
void AimedRing_Move(const AimedRingSet& set);
void AimedRing_Draw(const AimedRingSet& set);
void AimedRing_Park(const AimedRingSet& set);

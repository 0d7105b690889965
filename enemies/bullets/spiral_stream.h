// The SpiralStream kind: one shot every `step` calls from one point of the
// owner, shot k on the heading k x 10 degrees (or its negative), so the
// shots draw a spiral all around the owner. Nothing is aimed. One counter
// serves the whole set, kept by the owner (a family field or one of a boss's
// emitter counters); no reset of the records clears it, so the stream goes
// on where it stopped, from window to window.
//
// A set is one ring of records, or several rings started together (a
// triple spiral): record i leaves at tick step x (i mod ring + 1), each ring
// at its own speed.
#pragma once

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/bullets/bullet_owner.h"

struct SpiralStreamSet {
  AimedShotRecord* records;
  int count;            // a whole number of rings
  int ring;             // records per ring
  BulletOwner owner;  // the shots leave from its corner; its counter holds the schedule
  float offsetX, offsetY;
  float speed;          // of ring 0
  float ringSpeedStep;  // each further ring flies this much faster
  int period, wrapTo;
  int step;
  // The heading index of record i is i + headingBase: the families number
  // their shots from 1, the bosses from 0.
  int headingBase;
  int turn;   // +1: heading index x 10 degrees; -1: its negative
  int sense;  // +1 flies along the heading, -1 against it
  // A set whose ticks run on through all its rings, one shot a tick for the
  // whole set, while each ring's headings start again from the base.
  bool ticksThroughRings = false;
  // The first record of each ring never leaves.
  bool skipsRingStart = false;
  const int* picture;  // a SpriteAssets number
  // Drawn turned by angleBase less the heading in degrees (a 30x30
  // picture), or, with stripCells > 0, as an additive strip of that many
  // square cells of stripCell pixels.
  float angleBase;
  int angleSign = -1;  // +1: the base plus the heading in degrees
  int turnedSize = AimedTurnedSize;
  int stripCell, stripCells;
  AimedFlightBounds bounds;
  int animRandom;  // the reset's animation cell R(animRandom); 0: cell 0
};

// Steps the set's counter (back to wrapTo on reaching the period, before
// the tests), then launches every record whose tick has come.
void SpiralStream_Fire(const SpiralStreamSet& set);
// Launches record i (from 0) on heading index n, if it is free.
void SpiralStream_Launch(const SpiralStreamSet& set, int i, int n);
void SpiralStream_Move(const SpiralStreamSet& set);
// Every record, free or flying; a free one lies parked where nothing shows.
void SpiralStream_Draw(const SpiralStreamSet& set);
// The per-stage reset of the records; the owner's counter is left alone.
void SpiralStream_Park(const SpiralStreamSet& set);

// The named operations of a boss's set whose row is `set##Set` over the
// records `set`: Spawn steps its schedule, Launch(i, k) starts record i.
#define ZV_SPIRAL_STREAM_BOSS_DECLARE(set, count) \
  extern AimedShotRecord set[count];              \
  extern const SpiralStreamSet set##Set;          \
  void set##_Spawn();                             \
  void set##_Launch(int i, int k);                \
  void set##_Move();                              \
  void set##_Draw();                              \
  void set##_Park();
#define ZV_SPIRAL_STREAM_BOSS_OPERATIONS(set)                                  \
  void set##_Spawn() { SpiralStream_Fire(set##Set); }                          \
  void set##_Launch(int i, int k) { SpiralStream_Launch(set##Set, i, k); }     \
  void set##_Move() { SpiralStream_Move(set##Set); }                           \
  void set##_Draw() { SpiralStream_Draw(set##Set); }                           \
  void set##_Park() { SpiralStream_Park(set##Set); }

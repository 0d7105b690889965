// The SpiralStream kind: one shot every `step` calls from one point of the
// owner, shot k on the heading k x 10 degrees (or its negative), so the
// shots draw a spiral all around the owner. Nothing is aimed. One counter
// serves the whole set, kept in the owner's record; no reset clears it, so
// the stream goes on where it stopped, from window to window and stage to
// stage.
#pragma once

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/bullets/bullet_owner.h"

// Records are numbered 1 to SpiralStreamRecords: record k is the k-th shot
// of a cycle and lies at index k - 1.
constexpr int SpiralStreamRecords = 35;

struct SpiralStreamSet {
  AimedShotRecord* records;  // SpiralStreamRecords of them
  BulletOwner owner;  // its counter holds the schedule
  float offsetX, offsetY;
  float speed;
  int period, wrapTo;
  int step;  // record k leaves at tick step x k
  int turn;  // +1: heading k x 10 degrees; -1: its negative
  int sense;  // +1 flies along the heading, -1 against it
  const int* picture;  // a SpriteAssets number: one 30x30 picture
  float angleBase;  // drawn turned by angleBase less the heading in degrees
  AimedFlightBounds bounds;
};

// Steps the set's counter (back to wrapTo on reaching the period, before
// the tests), then launches the record whose tick has come.
void SpiralStream_Fire(const SpiralStreamSet& set);
// Launches record k on heading index n, if it is free.
void SpiralStream_FireOne(const SpiralStreamSet& set, int k, int n);
void SpiralStream_Move(const SpiralStreamSet& set);
// Every record, free or flying; a free one lies parked where nothing shows.
void SpiralStream_Draw(const SpiralStreamSet& set);
// The per-stage reset of the records; the owner's counter is left alone.
void SpiralStream_Park(const SpiralStreamSet& set);

// The StepChain kind: a boss pours a stream of segments out of one point,
// one segment every few emitter ticks, and every segment walks the same
// path, so the stream draws a bending band down the field. A segment steps
// by whole pixels each frame, whatever the frame time; its own timer picks
// the step from the path's bands.
#pragma once

#include "enemies/bullets/bullet_owner.h"
#include "enemies/bullets/bullet_rules.h"
#include "enemies/bullets/chain_path.h"
#include "enemies/bullets/chain_segment.h"

constexpr int StepChainLength = 50;

struct StepChainSet {
  ChainSegment* segments;  // StepChainLength records
  BulletOwner owner;       // a boss and the emitter counter the set owns
  int period;              // emitter ticks between two launches
  int offsetX, offsetY;    // the launch point from the owner's truncated corner
  float timerRate;         // path units per second
  const ChainPath* path;
  int mirror;              // +1 takes the x steps as listed, -1 negates them
  const int* picture;      // a SpriteAssets number, drawn whole
  int side;                // the picture's width and height
  const ShipBox* box;      // null: the chain never hurts the ship
};

// Starts segment i at the owner if it is free.
void StepChain_Launch(const StepChainSet& set, int i);
// One emitter tick: record k starts at tick k * period, record 0 at the tick
// that closes the cycle of StepChainLength * period, and the counter then
// goes back to 0.
void StepChain_Spawn(const StepChainSet& set);
// Steps every flying segment along the path and frees those below the
// field; a set with a box tests the ship against every record.
void StepChain_Move(const StepChainSet& set);
// Draws every flying segment additively.
void StepChain_Draw(const StepChainSet& set);
// The per-stage reset: every segment free at (-500, 500), timer 0. The
// emitter counter belongs to the boss's state and is reset with it.
void StepChain_Park(const StepChainSet& set);

// The named operations of a set whose row is `set##Set` over the segments
// `set`.
#define ZV_STEP_CHAIN_DECLARE(set)          \
  extern ChainSegment set[StepChainLength]; \
  extern const StepChainSet set##Set;       \
  void set##_Spawn();                       \
  void set##_Move();                        \
  void set##_Draw();                        \
  void set##_Park();
#define ZV_STEP_CHAIN_OPERATIONS(set)                 \
  void set##_Spawn() { StepChain_Spawn(set##Set); }   \
  void set##_Move() { StepChain_Move(set##Set); }     \
  void set##_Draw() { StepChain_Draw(set##Set); }     \
  void set##_Park() { StepChain_Park(set##Set); }

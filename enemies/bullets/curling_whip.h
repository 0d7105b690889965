// The CurlingWhip kind: groups of seven segments thrown together from one
// point, each at its own speed; they turn a fixed step per move for a short
// while, then fly straight while each drifts at its own rate, so the group
// spreads along a curve. A group lives and dies with its slowest segment 0.
// Every set comes in a mirror pair: one flies against its heading and turns
// one way, its twin flies along it and turns the other way.
#pragma once

#include "enemies/bullets/whip_segment.h"
#include "enemies/bullets/bullet_owner.h"

constexpr int WhipLength = 7;

struct CurlingWhipSet {
  WhipSegment* segments;  // groups * WhipLength, group g from index 7g
  int groups;             // group g belongs to owner slot g
  BulletOwner owner;
  float offsetX, offsetY;  // the muzzle from the owner's corner
  int sense;               // -1: against the heading, +1: along it
  const float* speeds;     // segments 0 to 6, pixels per second
  float turnStep;          // radians per move, whatever the frame time
  float turnLimit;         // the timer is held just past it once reached
  const int* bodyPicture;  // segments 0 to 5, a SpriteAssets number
  const int* headPicture;  // segment 6, drawn last, on top
};

// Launches every free segment of every group from its owner slot's muzzle.
void CurlingWhip_Fire(const CurlingWhipSet& set);
// Flies, turns and drifts the flying segments; frees a whole group, where
// it stands, once its segment 0 is out of the screen; tests the ship
// against every segment. The bomb does not clear whips.
void CurlingWhip_Move(const CurlingWhipSet& set);
// Draws every flying segment turned to its heading.
void CurlingWhip_Draw(const CurlingWhipSet& set);
// The per-stage reset: every segment free, still and parked.
void CurlingWhip_Park(const CurlingWhipSet& set);

// The named operations of a boss's single whip whose row is `set##Set` over
// the segments `set`.
#define ZV_CURLING_WHIP_BOSS_DECLARE(set) \
  extern WhipSegment set[WhipLength];     \
  extern const CurlingWhipSet set##Set;   \
  void set##_Spawn();                     \
  void set##_Move();                      \
  void set##_Draw();                      \
  void set##_Park();
#define ZV_CURLING_WHIP_BOSS_OPERATIONS(set)           \
  void set##_Spawn() { CurlingWhip_Fire(set##Set); }   \
  void set##_Move() { CurlingWhip_Move(set##Set); }    \
  void set##_Draw() { CurlingWhip_Draw(set##Set); }    \
  void set##_Park() { CurlingWhip_Park(set##Set); }

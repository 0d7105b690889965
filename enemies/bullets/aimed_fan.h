// The AimedFan kind: a set's records form 5 groups; at its tick of a
// repeating cycle a group leaves as one fan from one point of the owner,
// every shot aimed at the ship and turned by (place in the group - centre)
// steps of 12 degrees. Each record keeps its own tick counter, but every
// call steps them all, so they always agree.
#pragma once

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/bullets/bullet_owner.h"

constexpr int AimedFanGroups = 5;

// How a fan's shots look: a 30x30 picture turned to the heading (flying
// records only), or a 16-cell strip of 16x16 cells added to the screen
// (every record).
enum class FanLook { Turned, Strip };

struct AimedFanSet {
  AimedShotRecord* records;
  int count;  // 5 groups of count / 5
  BulletOwner owner;  // the fans leave from its corner
  float offsetX, offsetY;
  float aimOffset;  // added to both PlayerX and PlayerY
  float speed;
  int centre;  // the group place that flies on the aim, in steps
  int period;
  int ticks[AimedFanGroups];
  const int* picture;  // a SpriteAssets number, read when drawn
  FanLook look;
  AimedFlightBounds bounds;
  int animRandom;  // the reset's animation cell R(animRandom); 0: cell 0
};

// Steps every counter (a tick equal to the period never comes), then
// launches each group whose tick has come.
void AimedFan_Fire(const AimedFanSet& set);
// Launches record i of the group starting at record `first`, if it is free.
void AimedFan_FireOne(const AimedFanSet& set, int i, int first);
void AimedFan_Move(const AimedFanSet& set);
void AimedFan_Draw(const AimedFanSet& set);
void AimedFan_Park(const AimedFanSet& set);

// The AimedFan kind: a set's records form 5 groups; at its tick of a
// repeating cycle a group leaves as one fan from one point of the owner,
// every shot aimed at the ship and turned by (place in the group - centre)
// steps of 12 degrees. Each record keeps its own tick counter, but every
// call steps them all, so they always agree.
#pragma once

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/bullets/bullet_owner.h"

constexpr int AimedFanGroups = 5;

// How a fan's shots look:
//   Turned: a 30x30 picture turned by 270 less the heading in degrees,
//     truncated once (flying records only);
//   Strip: a strip of square cells added to the screen, or one still cell
//     (every record);
//   Rotated: a square picture turned by 270 less the heading's whole degrees
//     (every record).
enum class FanLook { Turned, Strip, Rotated };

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
  int cell = 16;   // Strip and Rotated: the square cell's size
  int cells = 16;  // Strip: the cells of the strip
  // The heading a parked record is left with: most sets rest at -3
  // degrees, a few at another small angle below the horizontal.
  float restHeading = AimedRestHeading;
};

// The bosses' large fans: five groups a cycle of 260 calls, from 130 below
// the owner's corner at 220 px/s toward the ship's corner + 10, each shot a
// 39-pixel square picture turned to its heading; `count` must be five equal
// groups.
constexpr AimedFanSet BossLargeFan(AimedShotRecord* records, int count, BulletOwner owner, float offsetX,
                                   const int* picture) {
  if (count % AimedFanGroups != 0) throw "five equal fans";
  return {.records = records,
          .count = count,
          .owner = owner,
          .offsetX = offsetX,
          .offsetY = 130,
          .aimOffset = 10,
          .speed = 220,
          .centre = (count / AimedFanGroups - 1) / 2,
          .period = 260,
          .ticks = {40, 80, 120, 160, 200},
          .picture = picture,
          .look = FanLook::Rotated,
          .bounds = {40, {-10, 30, 0, 30}, true},
          .animRandom = 7,
          .cell = 39,
          .cells = 1};
}

// The bosses' pellet fans: a strip of 24 cells of 20 pixels added to the
// screen, aimed at the ship's corner + 20, freed 20 beyond the screen or by
// the bomb; `count` must be five equal groups, the middle shot on the aim.
struct PelletFanRow {
  BulletOwner owner;
  float offsetX, offsetY;
  float speed;
  int period;
  int ticks[AimedFanGroups];
  const int* picture;
  float restHeading = AimedRestHeading;
};

constexpr AimedFanSet BossPelletFan(AimedShotRecord* records, int count, const PelletFanRow& row) {
  if (count % AimedFanGroups != 0) throw "five equal fans";
  return {.records = records,
          .count = count,
          .owner = row.owner,
          .offsetX = row.offsetX,
          .offsetY = row.offsetY,
          .aimOffset = 20,
          .speed = row.speed,
          .centre = (count / AimedFanGroups - 1) / 2,
          .period = row.period,
          .ticks = {row.ticks[0], row.ticks[1], row.ticks[2], row.ticks[3], row.ticks[4]},
          .picture = row.picture,
          .look = FanLook::Strip,
          .bounds = {20, {10, 30, 20, 30}, true},
          .animRandom = 7,
          .cell = 20,
          .cells = 24,
          .restHeading = row.restHeading};
}

// Steps every counter (a tick equal to the period never comes), then
// launches each group whose tick has come.
void AimedFan_Fire(const AimedFanSet& set);
// Launches record i of the group starting at record `first`, if it is free.
void AimedFan_FireOne(const AimedFanSet& set, int i, int first);
void AimedFan_Move(const AimedFanSet& set);
void AimedFan_Draw(const AimedFanSet& set);
void AimedFan_Park(const AimedFanSet& set);

// The named operations of a boss's set whose row is `set##Set` over the
// records `set`: Spawn steps the schedule, Launch(i, f) starts record i of
// the group from record f.
#define ZV_AIMED_FAN_BOSS_DECLARE(set, count) \
  extern AimedShotRecord set[count];          \
  extern const AimedFanSet set##Set;          \
  void set##_Spawn();                         \
  void set##_Launch(int i, int f);            \
  void set##_Move();                          \
  void set##_Draw();                          \
  void set##_Park();
#define ZV_AIMED_FAN_BOSS_OPERATIONS(set)                                  \
  void set##_Spawn() { AimedFan_Fire(set##Set); }                          \
  void set##_Launch(int i, int f) { AimedFan_FireOne(set##Set, i, f); }    \
  void set##_Move() { AimedFan_Move(set##Set); }                           \
  void set##_Draw() { AimedFan_Draw(set##Set); }                           \
  void set##_Park() { AimedFan_Park(set##Set); }

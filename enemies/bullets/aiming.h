// The record every aimed enemy bullet keeps, and the rules every aimed kind
// shares: the heading from a launch point toward the ship, the straight
// flight along that heading, and the rotated drawing of an aimed picture.
#pragma once

#include <numbers>

#include "enemies/bullets/bullet_rules.h"

struct AimedShotRecord {
  int animFrame;      // cell of an animated picture, stepped as it is drawn
  int launchCounter;  // tick counter of a scheduled aimed set
  float x, y;         // top-left corner of the bullet's picture, screen pixels
  float dx, dy;       // aim vector at launch: aim point minus launch point
  float x0, y0;       // launch point
  float heading;      // radians: 0 points right, pi/2 points down
  float speed;        // pixels per second
  int active;         // 1 while the bullet flies
};

// The heading of the vector (dx, dy), in (-pi/2, 3pi/2]. dx 0 counts as
// straight down when dy > 0 and straight up otherwise, the aim point equal
// to the launch point included.
float Aim_Heading(float dx, float dy);

// Aims a record that stands at its launch point: dx and dy run from its
// corner to (PlayerX + k, PlayerY + k), and its heading is theirs plus
// `turn` radians.
void Aim_AtShip(AimedShotRecord& r, float k, float turn = 0);

// One move of the straight flight: y first, then x, each by the heading's
// sine or cosine times speed times FrameDelta.
void Aim_Fly(AimedShotRecord& r);

// The rotated drawing of an aimed picture: the w x h source at the record's
// truncated corner, turned by 270 degrees less the heading in whole degrees
// (the degrees truncated before the subtraction).
void Aim_DrawRotated(const AimedShotRecord& r, int object, int w, int h);

// The heading of a parked aimed record: -3 degrees.
constexpr float AimedRestHeading = -3 * std::numbers::pi_v<float> / 180;

// How a stage begins for an aimed set's records.
struct AimedParkRule {
  // animFrame := R(animRandom); 0 when animRandom is 0 (no draw).
  int animRandom = 10;
  // The aim fields go back to rest as well: no aim, no speed, heading -3
  // degrees.
  bool clearsAim = true;
};
// The per-stage reset of an aimed set: every record free and parked, record
// by record, drawing its animation cell in record order.
void AimedShotRecords_Park(AimedShotRecord* records, int count, AimedParkRule rule);

// What the scheduled aimed kinds (fans, rings, spiral streams) share: the
// move over the flying records with the field-wide bounds, the turned
// drawing whose angle is a base less the heading in degrees, the strip of
// 16 animated cells drawn for every record, and the per-stage reset that
// also clears the launch counters.
#pragma once

#include "enemies/bullets/aiming.h"

// The side of the square picture of a turned shot, unless its set says.
constexpr int AimedTurnedSize = 30;

struct AimedFlightBounds {
  float margin;  // freed once x or y is below -margin
  ShipBox box;
  bool bombClear;
};

// The launch of a fan or ring shot: a free record starts at (x, y), which
// is also its launch point, at `speed`, aimed at the ship with aim offset
// `aimOffset` and turned by `turn` radians. A flying record is left alone.
void AimedLaunch_AtShip(AimedShotRecord& r, float x, float y, float speed, float aimOffset, float turn);

// Flies every active record along its heading (sense +1) or against it
// (sense -1), frees those beyond the bounds (x past the right off-screen
// limit, y below the field, x or y below -margin) or all of them while the
// bomb runs, and tests the ship.
void AimedFlight_Move(AimedShotRecord* records, int count, const AimedFlightBounds& bounds, int sense = 1);

// The square picture of side `size` turned by (angleBase - heading in
// degrees), or with `headingSign` +1 by (angleBase + heading in degrees),
// computed in floating point and truncated once, at the record's truncated
// corner.
void AimedTurned_Draw(const AimedShotRecord& r, int object, float angleBase, int headingSign = -1,
                      int size = AimedTurnedSize);

// Every record, flying or free, shows its cell of a strip of `cells` square
// cells of `cell` pixels (16 of 16 unless told) with the additive blend and
// steps to the next cell; a strip of one cell is a still picture and its
// records keep their cell numbers. A free record lies parked where nothing
// of it shows.
void AimedStrip_DrawAll(AimedShotRecord* records, int count, int object, int cell = 16, int cells = 16);

// The per-stage reset of a scheduled aimed set: parked, aim at rest,
// launch counters at 0, the animation cell R(animRandom) (0 and no draw when
// animRandom is 0).
void AimedScheduled_Park(AimedShotRecord* records, int count, int animRandom);

// What the single enemies do beyond the family template: the large ones sink
// through the field (Szak60 in steps, dropping a block at each stop), the
// side ones fly a three-phase path, dropping a block while they stand.
// Each behaviour is written once over a row of the family's constants.
#pragma once

#include "enemies/families/family_def.h"

// The body picture, drawn from its top-left corner.
struct SingleBody {
  const int* picture;  // a SpriteAssets number, read when drawn
  int width, height;
};

using FireOp = void (*)();

// The side single enemies' path: an entry phase, a stop in which the
// enemy's sets are fired, a leaving phase; the path timer then starts again.
struct SidePathDef {
  float rate;          // path units per second
  float entryEnd;      // entry 0..entryEnd, stop entryEnd + 1..70, leave 71..120
  float way;           // +1 flies in from the left, -1 from the right
  float entrySink;     // pixels per second down while flying in
  float leaveClimb;    // -1 leaves upward at vy, +1 downward
  float leaveSide;     // sideways leaving speed, pixels per second, along `way`
  float maxX;          // freed beyond this x
  FireOp fires[2];     // fired on every move of the stop, in order
  FireOp modeFires[3];  // likewise, only under the mode flags play never sets
};

// Every single enemy draws its explosion while dying, whether or not it is
// still active, else its body, free or not.
void SingleEnemy_Draw(const FamilyDef& family, const SingleBody& body);
// Szak50A, Szak51, Szak52C: a straight fall at vy.
void Sinker_Move(const FamilyDef& family);
// Szak60: sinks, stands and fires, sinks slowly, counted in frames.
void StepSinker_Move(const FamilyDef& family, FireOp fire);
// Szak53L/R, Szak50L/R, Szak54L/R.
void SidePath_Move(const FamilyDef& family, const SidePathDef& path);

// The named operations of the single enemies; their Spawn and Hit are the
// template's (families.h).
#define ZV_SINGLE_ENEMY_OPS(name) \
  void name##_Move();             \
  void name##_Draw();
ZV_SINGLE_ENEMY_OPS(Szak50A)
ZV_SINGLE_ENEMY_OPS(Szak51)
ZV_SINGLE_ENEMY_OPS(Szak52C)
ZV_SINGLE_ENEMY_OPS(Szak60)
ZV_SINGLE_ENEMY_OPS(Szak53L)
ZV_SINGLE_ENEMY_OPS(Szak53R)
ZV_SINGLE_ENEMY_OPS(Szak50L)
ZV_SINGLE_ENEMY_OPS(Szak50R)
ZV_SINGLE_ENEMY_OPS(Szak54L)
ZV_SINGLE_ENEMY_OPS(Szak54R)
#undef ZV_SINGLE_ENEMY_OPS

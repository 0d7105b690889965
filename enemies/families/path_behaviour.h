// The five-phase paths that the path families and the spinners fly: a path
// timer grows at the family's rate, each closed window of it sets the
// speeds of its phase, and some phases fire a bullet set on every move.
#pragma once

#include <limits>

#include "enemies/families/family_def.h"

// When the sets of a path may fire: always, or only under mode flags that
// play never sets.
enum class FireGate { Always, ModeFlagB, ModeFlagAOrB };

struct PathPhase {
  float vx, vy;          // pixels per second from the next move on
  void (*fire)();        // the set fired on every move in this phase, or none
};

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct PathDef {
  float rate;  // path units per second
  PathPhase phases[5];
  FireGate gate;
  // A slot is freed when its corner lies strictly beyond one of these.
  float minX = -kNoLimit, maxX = kNoLimit, minY = -kNoLimit, maxY = kNoLimit;
};

// Moves the active slots along their paths, firing the phases' sets, then
// frees the slots beyond the limits (and their lock marks, if the family
// carries marks and the mark lies outside its limits).
void PathFamily_Move(const FamilyDef& family, const PathDef& path);

// The body of a path family is a strip of five 100x100 cells, chosen by the
// path timer; the B families run the strip backwards.
enum class CellOrder { Forward, Backward };
// Draws every slot: an explosion step, or the body cells whose windows hold
// the path timer (two at a shared end), free slots included.
void PathFamily_Draw(const FamilyDef& family, int picture, CellOrder order);

// Draws every slot of a spinner: an explosion step, or the 119x119 body
// turned by the slot's angle, which then steps on by 7 degrees; a marked
// live slot also shows its lock mark.
void SpinnerFamily_Draw(const FamilyDef& family, int picture);

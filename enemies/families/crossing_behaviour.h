// The move and the body draw of the families that cross the field in straight
// lines (falling, rising, from the sides, in diagonal waves): one behaviour
// written over a row of constants per family. The start, the spawn schedule,
// the hit and the explosion are the family template's.
#pragma once

#include <limits>

#include "enemies/families/family_def.h"
#include "game/screen_layout.h"

// How an active slot advances each frame and where the field ends for it.
struct CrossingMove {
  // x += xFromVx * vx * dt, x += xFromVy * vy * dt, and with movesY
  // y += vy * dt. A family that flies left subtracts its speed (-1); one
  // whose single speed drives both axes reads vy for x.
  int xFromVx = 0;
  int xFromVy = 0;
  bool movesY = true;
  // Not 0: after moving, vx turns toward the ship at this speed.
  float chaseSpeed = 0;
  // The field for this family; a position beyond a limit frees the slot
  // (the limits themselves are inside).
  float minX = -std::numeric_limits<float>::infinity();
  float maxX = std::numeric_limits<float>::infinity();
  float minY = -std::numeric_limits<float>::infinity();
  float maxY = std::numeric_limits<float>::infinity();
  // The side families test the bottom first and the sides after, and only
  // a slot freed at a side lets its lock mark go.
  bool bottomBeforeSides = false;
};

// One element of a body, drawn in the row's order.
enum class BodyPart { Plain, Flame, Spinning, LockMark };

struct BodyElement {
  BodyPart part;
  const int* picture = nullptr;  // a SpriteAssets number, read when drawn
  int width = 0, height = 0;     // Plain: the picture rectangle from (0, 0)
  int dx = 0, dy = 0;            // Flame: offset from the body's corner
};

struct CrossingBody {
  const BodyElement* elements = nullptr;
  int count = 0;
  // Free slots draw nothing when set; otherwise every slot is drawn, a free
  // one at its park point out of sight.
  bool needsActive = false;
};
template <int N>
constexpr CrossingBody Body(const BodyElement (&elements)[N], bool needsActive) {
  return {elements, N, needsActive};
}

struct CrossingFamily {
  const FamilyDef* family;
  CrossingMove move;
  CrossingBody body;
};

// Short spellings for the rows.
namespace crossing_rows {

// A field limit written for the 800x600 screen: an x from the field's left
// edge, a y from the screen's bottom.
constexpr float LimitX(int x800) { return static_cast<float>(FieldX(x800)); }
constexpr float LimitBottom(int y800) { return static_cast<float>(BottomY(y800)); }

constexpr BodyElement Plain(const int* picture, int width, int height) {
  return {BodyPart::Plain, picture, width, height};
}
// Cell animFrame of a flame strip at (dx, dy) from the body's corner.
constexpr BodyElement Flame(const int* picture, int dx, int dy) {
  return {BodyPart::Flame, picture, 0, 0, dx, dy};
}
// A square body turned to the slot's angle.
constexpr BodyElement Spinning(const int* picture, int size) {
  return {BodyPart::Spinning, picture, size, size};
}
inline constexpr BodyElement Mark{BodyPart::LockMark};

}  // namespace crossing_rows

// Moves every active slot, then frees and parks every slot beyond the
// family's field, active or not.
void CrossingFamily_Move(const CrossingFamily& row);
// Each slot shows one explosion step while it explodes, else its body.
void CrossingFamily_Draw(const CrossingFamily& row);

/*
 * Moves and draws the slots of a crossing family from its row of constants. Move advances each
 * active slot by the row's CrossingMove and parks any slot beyond the limits, releasing its lock
 * mark unless bottomBeforeSides has it leave only past minY or maxY. Draw shows either one
 * explosion step or the row's body elements in order. The flame cell and the spin angle live in
 * each slot's record and step once per draw, so the draw rate, not the frame time, sets their
 * pace.
 */
#include "enemies/families/crossing_behaviour.h"

#include "enemies/families/family_template.h"
#include "engine/qz_draw.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "player/player_state.h"

namespace {

// Flame strips hold 20 cells of 20x70 pixels.
constexpr int kFlameCells = 20;
constexpr int kFlameWidth = 20;
constexpr int kFlameHeight = 70;
// A spinning body turns this many degrees per drawn frame.
constexpr int kSpinStep = 7;

// With xFromVx -1, vx 120 and dt 0.01, x drops by 1.2. Chasing sets vx only after the move, so a
// turn toward the ship takes effect on the next frame.
void Advance(const CrossingMove& m, EnemyRecord& r) {
  float dt = FrameDelta;
  if (m.movesY) r.y += r.vy * dt;
  if (m.xFromVx != 0) r.x += static_cast<float>(m.xFromVx) * (r.vx * dt);
  if (m.xFromVy != 0) r.x += static_cast<float>(m.xFromVy) * (r.vy * dt);
  if (m.chaseSpeed != 0) {
    // Left edges compared; level with the ship the heading stays.
    if (r.x > PlayerX)
      r.vx = -m.chaseSpeed;
    else if (r.x < PlayerX)
      r.vx = m.chaseSpeed;
  }
}

// The limits are inclusive: a slot at exactly maxX or maxY stays.
bool OutsideX(const CrossingMove& m, const EnemyRecord& r) { return r.x < m.minX || r.x > m.maxX; }
bool OutsideY(const CrossingMove& m, const EnemyRecord& r) { return r.y < m.minY || r.y > m.maxY; }

void DrawElement(const BodyElement& e, const FamilyDef& family, int slot) {
  EnemyRecord& r = family.table[slot];
  int x = static_cast<int>(r.x);
  int y = static_cast<int>(r.y);
  switch (e.part) {
    case BodyPart::Plain:
      qzDraw::Blit(x, y, *e.picture, 0, 0, e.width, e.height);
      break;
    case BodyPart::Flame: {
      // The cell starts 20 pixels per frame into the strip, so frame 3 reads columns 60 to 80.
      int left = kFlameWidth * r.animFrame;
      qzDraw::Blit(x + e.dx, y + e.dy, *e.picture, left, 0, left + kFlameWidth, kFlameHeight);
      break;
    }
    case BodyPart::Spinning:
      qzDraw::BlitRotate(x, y, x + e.width, y + e.height, r.angle, *e.picture, 0, 0, e.width, e.height);
      // The angle grows 7 degrees per draw and returns to 0 on reaching 360, so 357 becomes 0
      // rather than 4.
      r.angle += kSpinStep;
      if (r.angle >= 360) r.angle = 0;
      break;
    case BodyPart::LockMark:
      Family_DrawLockMark(family, slot);
      break;
  }
}

void DrawBody(const CrossingFamily& row, int slot) {
  EnemyRecord& r = row.family->table[slot];
  bool flames = false;
  for (int i = 0; i < row.body.count; ++i) {
    DrawElement(row.body.elements[i], *row.family, slot);
    flames = flames || row.body.elements[i].part == BodyPart::Flame;
  }
  // Both flames of an enemy show the same cell, so the cell steps once.
  if (flames && ++r.animFrame > kFlameCells - 1) r.animFrame = 0;
}

}  // namespace

void CrossingFamily_Move(const CrossingFamily& row) {
  const FamilyDef& family = *row.family;
  const CrossingMove& m = row.move;
  for (int i = 0; i < family.capacity; ++i) {
    EnemyRecord& r = family.table[i];
    if (r.active == 1) Advance(m, r);
    // The limit tests run on free slots as well as active ones. In this branch, leaving past minY
    // or maxY only parks the slot; leaving past a side also releases the lock mark.
    if (m.bottomBeforeSides) {
      if (OutsideY(m, r)) Family_ParkOnMove(family, i);
      if (OutsideX(m, r)) {
        Family_ParkOnMove(family, i);
        Family_ReleaseLockOnMove(family, i);
      }
    } else if (OutsideX(m, r) || OutsideY(m, r)) {
      Family_ParkOnMove(family, i);
      Family_ReleaseLockOnMove(family, i);
    }
  }
}

void CrossingFamily_Draw(const CrossingFamily& row) {
  const FamilyDef& family = *row.family;
  for (int i = 0; i < family.capacity; ++i) {
    // An exploding slot shows only its explosion step and never its body.
    if (Family_IsExploding(family, i))
      Family_ExplodeStep(family, i);
    else if (!row.body.needsActive || family.table[i].active != 0)
      DrawBody(row, i);
  }
}

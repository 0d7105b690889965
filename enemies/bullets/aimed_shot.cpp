/*
 * Holds the one-shot-per-slot aimed kind, plus the bounds test and look drawing that the other
 * aimed kinds share. Fire relaunches each free record from its owner slot, aimed at the ship. Move
 * flies the records, frees them out of bounds or under the bomb, and tests the ship. Draw draws
 * the active records in the set's look, and Park passes the set's park rule to
 * AimedShotRecords_Park.
 */
#include "enemies/bullets/aimed_shot.h"

#include "engine/qz_blend.h"
#include "engine/qz_random.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

bool Aimed_OutOfBounds(const AimedShotRecord& r, const AimedBounds& bounds) {
  // The bottom bound is always the field's BottomY(600). With edge 30, x = -31 is freed while x =
  // -30 stays.
  return r.x + bounds.edge < 0 || r.x > bounds.right || r.y + bounds.edge < 0 || r.y > BottomY(600);
}

void Aimed_DrawLook(AimedShotRecord& r, const AimedLook& look) {
  if (look.cells <= 1) {
    Aim_DrawRotated(r, *look.picture, look.size, look.size);
    return;
  }
  // A strip cell starts at size x frame, e.g. 16 x 3 = 48 for cell 3. The frame steps once per
  // draw and wraps to 0 after cells - 1.
  int left = look.size * r.animFrame;
  qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *look.picture, left, 0, left + look.size, look.size);
  if (++r.animFrame >= look.cells) r.animFrame = 0;
}

void AimedShot_Fire(const AimedShotSet& set) {
  for (int i = 0; i < set.count; ++i) {
    AimedShotRecord& r = set.records[i];
    if (r.active != 0) continue;
    r.active = 1;
    // The owner's state is not looked at: a parked slot launches far below
    // the field, and the next move frees that bullet unseen.
    r.x = set.owner.X(i) + set.offsetX;
    r.y = set.owner.Y(i) + set.offsetY;
    r.x0 = r.x;
    r.y0 = r.y;
    r.speed = set.speed;
    // A speedRandom of 0 skips the random term, so the speed is exactly set.speed.
    if (set.speedRandom > 0) r.speed += static_cast<float>(qzRandom::Next() % set.speedRandom);
    Aim_AtShip(r, set.aimK);
  }
}

void AimedShot_Move(const AimedShotSet& set) {
  for (int i = 0; i < set.count; ++i) {
    AimedShotRecord& r = set.records[i];
    if (r.active != 0) Aim_Fly(r);
    if (Aimed_OutOfBounds(r, set.bounds) || BombActive == 1) BulletRules_Free(r);
    BulletRules_ShipTest(r.x, r.y, set.box);
  }
}

void AimedShot_Draw(const AimedShotSet& set) {
  for (int i = 0; i < set.count; ++i)
    if (set.records[i].active != 0) Aimed_DrawLook(set.records[i], set.look);
}

void AimedShot_Park(const AimedShotSet& set) { AimedShotRecords_Park(set.records, set.count, set.park); }

/*
 * Drives a single beam: Move strikes and makes one ship test per strike, Draw advances the flash
 * and frees the beam after its fourth cell, and Park draws a random flash step before freeing it.
 */
#include "enemies/bullets/beam_strike.h"

#include "engine/qz_blend.h"
#include "engine/qz_random.h"

void BeamStrike_Move(const BeamStrikeSet& set) {
  BeamStrikeRecord& r = *set.record;
  if (r.active == 1) return;
  r.active = 1;
  r.x = set.owner.X() + set.strikeX;
  r.y = set.owner.Y() + set.strikeY;
  BulletRules_ShipTest(r.x, r.y, BeamStrikeShipBox);
}

void BeamStrike_Draw(const BeamStrikeSet& set) {
  BeamStrikeRecord& r = *set.record;
  if (r.active == 0) return;
  if (++r.flashFrame > BeamStrikeFlashSteps) {
    r.flashFrame = 0;
    r.active = 0;
    return;
  }
  // Flash step 1 draws cell 0; with a 40-pixel cell, step 3 takes pixels 80 to 120 of the strip.
  const int left = set.cellWidth * (r.flashFrame - 1);
  qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, left, 0, left + set.cellWidth,
                  set.cellHeight);
}

void BeamStrike_Park(const BeamStrikeSet& set) {
  BeamStrikeRecord& r = *set.record;
  r.flashFrame = qzRandom::Next() % 10;
  BulletRules_Free(r);
}

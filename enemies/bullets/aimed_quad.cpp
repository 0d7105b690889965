/*
 * Runs the grouped quad shots, with Spawn, Move, Draw and Park each walking all twenty records in
 * order. Spawn steps every launch counter and starts each free record whose group's tick has come.
 * Start moves all four members of that group to the owner's corner plus their fixed offsets, but
 * gives only the started record its active flag, launch point, speed and aim. Move flies the
 * active shots, frees those out of bounds, and spends any shot that reaches the ship.
 */
#include "enemies/bullets/aimed_quad.h"

#include "enemies/bullets/aimed_fan_rules.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "player/player_state.h"

namespace {

void Start(const AimedQuadSet& set, int i) {
  AimedShotRecord& r = set.records[i];
  r.active = 1;
  // first is the group's first record: for i = 6, 6 - 6 % 4 = 4, so records 4 to 7 are moved, even
  // members already in flight.
  int first = i - i % AimedQuadMembers;
  for (int m = 0; m < AimedQuadMembers; ++m) {
    set.records[first + m].x = set.owner.X() + set.memberX[m];
    set.records[first + m].y = set.owner.Y() + set.memberY[m];
  }
  r.x0 = r.x;
  r.y0 = r.y;
  // speedRandom must be at least 1; the speed becomes set.speed plus 0 to speedRandom - 1.
  r.speed = set.speed + static_cast<float>(qzRandom::Next() % set.speedRandom);
  Aim_AtShip(r, set.aimK);
}

}  // namespace

void AimedQuad_Spawn(const AimedQuadSet& set) {
  BulletRules_StepLaunchCounters(set.records, AimedQuadRecords, set.period);
  for (int i = 0; i < AimedQuadRecords; ++i) {
    const AimedShotRecord& r = set.records[i];
    // i / AimedQuadMembers picks the group, so all four members of a group share one tick.
    if (r.launchCounter == set.ticks[i / AimedQuadMembers] && r.active == 0) Start(set, i);
  }
}

void AimedQuad_Move(const AimedQuadSet& set) {
  for (int i = 0; i < AimedQuadRecords; ++i) {
    AimedShotRecord& r = set.records[i];
    if (r.active != 0) Aim_Fly(r);
    if (Aimed_OutOfBounds(r, set.bounds) || BombActive == 1) BulletRules_Free(r);
    // Checking PlayerAlive first means that once the ship is down, no further shot this frame is
    // spent on it.
    if (PlayerAlive != 0 && BulletRules_InShipBox(r.x, r.y, set.box)) {
      BulletRules_Free(r);
      PlayerAlive = 0;
    }
  }
}

void AimedQuad_Draw(const AimedQuadSet& set) {
  for (int i = 0; i < AimedQuadRecords; ++i) {
    const AimedShotRecord& r = set.records[i];
    if (r.active != 0)
      qzDraw::Blit(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, 0, 0, set.size, set.size);
  }
}

void AimedQuad_Park(const AimedQuadSet& set) { AimedScheduled_Park(set.records, AimedQuadRecords, 7); }

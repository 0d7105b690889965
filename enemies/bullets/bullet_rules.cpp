/*
 * Carries out the shared bullet rules: the ship box test, measured from the player's corner, a
 * kill that only clears PlayerAlive, one frame of a falling shot, and the stage-start parking of
 * shot records, which all free through BulletRules_Free to one park point.
 */
#include "enemies/bullets/bullet_rules.h"

#include "enemies/bullets/shot_record.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "player/player_state.h"

bool BulletRules_InShipBox(float x, float y, const ShipBox& box) {
  float dx = x - PlayerX;
  float dy = y - PlayerY;
  // All four limits are inclusive: with minDx 0 and maxDx 20, a bullet exactly 20 pixels right of
  // the ship still hits.
  return box.minDx <= dx && dx <= box.maxDx && box.minDy <= dy && dy <= box.maxDy;
}

void BulletRules_ShipTest(float x, float y, const ShipBox& box) {
  if (PlayerAlive != 0 && BulletRules_InShipBox(x, y, box)) PlayerAlive = 0;
}

void BulletRules_FallStep(ShotRecord& r, const FallingShotRule& rule) {
  r.vy = rule.fallSpeed;
  r.y += r.vy * FrameDelta;
  if (rule.sideways != 0) {
    r.vx = rule.sideways;
    r.x += r.vx * FrameDelta;
  }
  if (r.y > BottomY(600) || (rule.bombClear && BombActive == 1)) BulletRules_Free(r);
  BulletRules_ShipTest(r.x, r.y, rule.box);
}

void ShotRecords_Park(ShotRecord* records, int count, ShotAnimStart anim) {
  for (int i = 0; i < count; ++i) {
    ShotRecord& r = records[i];
    r.animFrame = anim == ShotAnimStart::Random10 ? qzRandom::Next() % 10 : 0;
    BulletRules_Free(r);
    r.vx = 0;
    r.vy = 0;
  }
}

void BossShotRecords_Park(ShotRecord* records, int count) {
  ShotRecords_Park(records, count, ShotAnimStart::Random10);
  for (int i = 0; i < count; ++i) {
    records[i].launchCounter = 0;
    records[i].spare = 0;
  }
}

#include "enemies/bullets/bullet_rules.h"

#include "enemies/bullets/shot_record.h"
#include "engine/qz_random.h"
#include "player/player_state.h"

void BulletRules_ShipTest(float x, float y, const ShipBox& box) {
  if (PlayerAlive == 0) return;
  float dx = x - PlayerX;
  float dy = y - PlayerY;
  if (box.minDx <= dx && dx <= box.maxDx && box.minDy <= dy && dy <= box.maxDy) PlayerAlive = 0;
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

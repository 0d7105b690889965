#include "enemies/families/single_enemy_behaviour.h"

#include "enemies/families/family_template.h"
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"

namespace {

// Play sets ModeFlagA to 1 and ModeFlagB to 0, so these never hold there.
bool ExtraFireModes() { return ModeFlagA == 2 || ModeFlagB == 1; }

void FireAll(const FireOp* ops, int count) {
  for (int i = 0; i < count; ++i)
    if (ops[i]) ops[i]();
}

}  // namespace

void SingleEnemy_Draw(const FamilyDef& family, const SingleBody& body) {
  if (Family_IsExploding(family, 0)) {
    Family_ExplodeStep(family, 0);
    return;
  }
  const EnemyRecord& r = family.table[0];
  qzDraw::Blit(static_cast<int>(r.x), static_cast<int>(r.y), *body.picture, 0, 0, body.width, body.height);
}

void Sinker_Move(const FamilyDef& family) {
  EnemyRecord& r = family.table[0];
  if (r.active == 1) r.y += r.vy * FrameDelta;
  // The left bound is never reached by a straight fall from the spawn
  // columns; it is kept with the bottom one all the same.
  if (r.y > BottomY(600) || r.x < FieldX(100)) Family_ParkOnMove(family, 0);
}

void StepSinker_Move(const FamilyDef& family, FireOp fire) {
  EnemyRecord& r = family.table[0];
  if (r.active == 1) {
    int frame = ++r.phaseCounter;
    if (0 <= frame && frame <= 20) r.y += 130 * FrameDelta;
    if (21 <= frame && frame <= 50) {
      r.vx = 0;
      fire();
    }
    if (51 <= frame && frame <= 60) r.y += 60 * FrameDelta;
    // Back to 8, not 0: every later cycle sinks fast for 12 frames only.
    if (frame >= 61) r.phaseCounter = 8;
  }
  if (r.x < FieldX(-120) || r.x > FieldX(620) || r.y < -300 || r.y > BottomY(600)) Family_ParkOnMove(family, 0);
}

void SidePath_Move(const FamilyDef& family, const SidePathDef& path) {
  EnemyRecord& r = family.table[0];
  if (r.active == 1) {
    float& t = r.pathTimer;
    t += path.rate * FrameDelta;
    // The phases are closed intervals; a timer between two of them moves
    // nothing and fires nothing.
    if (0 <= t && t <= path.entryEnd) {
      r.x += path.way * r.vx * FrameDelta;
      r.y += path.entrySink * FrameDelta;
    }
    if (path.entryEnd + 1 <= t && t <= 70) {
      r.vx = 0;
      FireAll(path.fires, 2);
      if (ExtraFireModes()) FireAll(path.modeFires, 3);
    }
    if (71 <= t && t <= 120) {
      r.y += path.leaveClimb * r.vy * FrameDelta;
      r.x += path.way * path.leaveSide * FrameDelta;
    }
    // The path starts again; an enemy still inside flies it once more with
    // its entry speed now 0.
    if (t >= 121) t = 0;
  }
  if (r.x < FieldX(-20) || r.x > path.maxX || r.y < -160 || r.y > BottomY(600)) Family_ParkOnMove(family, 0);
}

/*
 * Runs the shared enemy-family behaviour over one read-only FamilyDef row, writing into that row's
 * slot table and lock table. A start fills a free slot from the spawn rule. Hit only sets dying,
 * and the family's draw then calls Family_ExplodeStep once per frame while Family_IsExploding
 * holds. After two passes the slot is freed, parked and its mark rested. The park functions reset
 * whole tables between stages.
 */
#include "enemies/families/family_template.h"

#include "engine/qz_blend.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_sound.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"

namespace {

// Only the entry points that take a slot from callers check it; the explosion, move and lock
// functions index directly, so their callers must pass a slot below capacity.
bool ValidSlot(const FamilyDef& family, int slot) { return slot >= 0 && slot < family.capacity; }

// With mod 0 no random number is drawn, so the number of draws per start depends on the row.
// Example: PlusRandom(60, 180) writes 60 + R % 180, and MinusRandom(-120, 100) writes -120 - R %
// 100.
void Apply(const SpawnValue& v, float& field) {
  if (!v.written) return;
  float value = v.base;
  if (v.mod > 0) value += static_cast<float>(v.sign * (qzRandom::Next() % v.mod));
  field = value;
}

void SetLock(const FamilyDef& family, int slot, int x, int y) {
  // A family without marks has no table, so every lock write is skipped for it.
  if (!family.lock.table) return;
  LockOnTarget& mark = family.lock.table[slot];
  // Clearing locked stops Family_DrawLockMark from drawing the moved mark.
  mark.locked = 0;
  mark.x = x;
  mark.y = y;
}

// Frame f selects column f of the strip: an 80x80 cell at frame 3 reads x 240 to 320. An Outward
// piece with a = -6 sits at x + 20 - 18 = x + 2 on frame 3.
void DrawPiece(const ExplosionPiece& piece, int x, int y, int f) {
  int size = piece.cell == PieceCell::Burst80 ? 80 : 40;
  switch (piece.place) {
    case PiecePlace::Main:
      break;
    case PiecePlace::Outward:
      x += 20 + piece.a * f;
      y += 20 + piece.b * f;
      break;
    case PiecePlace::Offset:
      x += piece.a;
      y += piece.b;
      break;
  }
  int left = size * f;
  int object = *piece.picture;
  switch (piece.blend) {
    case PieceBlend::Keyed:
      qzDraw::Blit(x, y, object, left, 0, left + size, size);
      break;
    case PieceBlend::Add:
      qzDraw::BlitAdd(x, y, object, left, 0, left + size, size);
      break;
    case PieceBlend::Half:
      qzDraw::BlitHalf(x, y, object, left, 0, left + size, size);
      break;
  }
}

void DrawPieces(const PieceList& list, const EnemyRecord& r) {
  // Positions are truncated first; the piece offsets are whole pixels added
  // after that.
  int x = static_cast<int>(r.x);
  int y = static_cast<int>(r.y);
  for (int i = 0; i < list.count; ++i) DrawPiece(list.pieces[i], x, y, r.explodeFrame);
}

}  // namespace

void Family_SpawnSlot(const FamilyDef& family, int slot) {
  if (!ValidSlot(family, slot)) return;
  EnemyRecord& r = family.table[slot];
  // A live or exploding slot is left alone, so a repeated spawn never restarts it.
  if (r.active != 0) return;
  const SpawnRule& s = family.spawn;
  Apply(s.x, r.x);
  Apply(s.y, r.y);
  Apply(s.vx, r.vx);
  Apply(s.vy, r.vy);
  r.active = 1;
  r.dying = 0;
  r.explodeFrame = 0;
  r.animFrame = 0;
  r.pathTimer = 0;
  r.phaseCounter = 0;
  r.hitCount = 0;
  if (s.clearsSpawnCounter) r.spawnCounter = 0;
  if (family.lock.resetsOnSpawn) SetLock(family, slot, family.lock.restX, family.lock.restY);
}

void Family_SpawnAll(const FamilyDef& family) {
  for (int i = 0; i < family.capacity; ++i) Family_SpawnSlot(family, i);
}

void Family_SpawnTick(const FamilyDef& family) {
  const SpawnSchedule& s = family.schedule;
  if (s.cycle <= 0) return;
  for (int i = 0; i < family.capacity; ++i) {
    int& count = family.table[i].spawnCounter;
    // The counter runs 0 to cycle and then wraps. With FiveEvery30, slot 0 starts at count 30 and
    // slot 4 at 150.
    if (++count > s.cycle) count = 0;
  }
  for (int i = 0; i < family.capacity; ++i)
    if (family.table[i].spawnCounter == s.tickStep * (i + 1)) Family_SpawnSlot(family, i);
}

void Family_Hit(const FamilyDef& family, int slot) {
  if (ValidSlot(family, slot)) family.table[slot].dying = 1;
}

bool Family_IsExploding(const FamilyDef& family, int slot) {
  const EnemyRecord& r = family.table[slot];
  return r.dying > 0 && (!family.explosion.needsActive || r.active != 0);
}

void Family_ExplodeStep(const FamilyDef& family, int slot) {
  const ExplosionDef& e = family.explosion;
  EnemyRecord& r = family.table[slot];
  // A consulting family draws nothing when AdditiveEffects is neither 0 nor 1, but the frame still
  // advances.
  bool additiveMode = AdditiveEffects == 1;
  if (!e.consultsAdditive)
    DrawPieces(e.additive, r);
  else if (additiveMode)
    DrawPieces(e.additive, r);
  else if (AdditiveEffects == 0)
    DrawPieces(e.keyed, r);
  if (e.stop == ExplosionStop::Always || (e.stop == ExplosionStop::InAdditiveMode && additiveMode)) {
    r.vx = 0;
    r.vy = 0;
  }
  // Frame 0 comes once per pass, so the sound plays twice per explosion.
  if (r.explodeFrame == 0) qzSound::Play(BomSound, -1);
  // With 8 frames, explodeFrame runs 0 to 7 per pass, so the explosion lasts 16 draws. Szak10's 10
  // frames give 20 draws.
  if (++r.explodeFrame > e.frames - 1) {
    r.explodeFrame = 0;
    ++r.explodeCycle;
  }
  if (r.explodeCycle > 1) {
    r.active = 0;
    r.dying = 0;
    r.explodeFrame = 0;
    r.explodeCycle = 0;
    r.x = EnemyParkX;
    r.y = EnemyParkY;
    if (e.endClearsNoHit) r.noHit = 0;
    SetLock(family, slot, family.lock.restX, family.lock.restY);
  }
}

// Velocity and dying are left as they were; Family_IsExploding decides whether the explosion goes
// on.
void Family_ParkOnMove(const FamilyDef& family, int slot) {
  EnemyRecord& r = family.table[slot];
  r.active = 0;
  r.x = family.moveParkX;
  r.y = EnemyParkY;
}

void Family_ReleaseLockOnMove(const FamilyDef& family, int slot) {
  const LockMarkDef& l = family.lock;
  if (!l.table) return;
  const LockOnTarget& mark = l.table[slot];
  // The limits count as inside, so a mark exactly on minX stays where it is.
  bool outside = mark.x < l.minX || mark.x > l.maxX;
  if (l.testsY) outside = outside || mark.y < l.minY || mark.y > l.maxY;
  if (outside) SetLock(family, slot, l.moveRestX, l.moveRestY);
}

void Family_DrawLockMark(const FamilyDef& family, int slot) {
  const LockMarkDef& l = family.lock;
  if (!l.table) return;
  const EnemyRecord& r = family.table[slot];
  LockOnTarget& mark = l.table[slot];
  if (mark.locked == 0 || r.active == 0) return;
  // The mark follows the truncated body corner plus the family's offset.
  mark.x = static_cast<int>(r.x) + l.offsetX;
  mark.y = static_cast<int>(r.y) + l.offsetY;
  qzDraw::Blit(mark.x, mark.y, SpriteAssets::ROCK1, 0, 0, 60, 60);
}

void Family_Park(const FamilyDef& family) {
  unsigned keep = family.resetKeeps;
  for (int i = 0; i < family.capacity; ++i) {
    EnemyRecord& r = family.table[i];
    r.x = EnemyParkX;
    r.y = family.resetParkY;
    r.vx = r.vy = 0;
    r.noHit = r.active = r.dying = 0;
    r.explodeCycle = r.explodeFrame = 0;
    r.phaseCounter = r.hitCount = 0;
    r.pathTimer = 0;
    if (!(keep & KeepAngle)) r.angle = 0;
    if (!(keep & KeepAnimFrame)) r.animFrame = 0;
    // spawnCounter is always cleared; the keep flags spare only the angle, animFrame and the fire
    // counters.
    r.spawnCounter = 0;
    if (!(keep & KeepFireCounters)) r.fireCounterA = r.fireCounterB = 0;
  }
}

void LockTargets_Park(LockOnTarget* table, int count) {
  for (int i = 0; i < count; ++i) {
    table[i].x = -500;
    table[i].y = 500;
    table[i].locked = 0;
  }
}

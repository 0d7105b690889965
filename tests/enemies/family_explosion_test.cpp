// The explosion sequence of the family template: its length, what it stops,
// what its end clears, and where its pieces land on the back buffer.
#include "enemy_test_support.h"
#include "platform/headless_audio.h"
#include "support/game_fixture.h"

namespace enemytest {
namespace {

class FamilyExplosion : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ClearFamilies();
    Families_ParkAll();
    FamilyLockTargets_ResetAll();
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
    qzDraw::Clear();
  }
  void TearDown() override {
    AdditiveEffects = 1;
    GameFixture::TearDown();
  }

  // A live enemy in slot 0, moving, marked by the lock-on weapon, and with
  // noHit set so that its clearing shows.
  static void PlaceLive(const FamilyDef& f, float x, float y) {
    EnemyRecord& r = f.table[0];
    r = EnemyRecord{};
    r.active = 1;
    r.x = x;
    r.y = y;
    r.vx = 30;
    r.vy = 40;
    r.noHit = 1;
    if (f.lock.table) f.lock.table[0] = {5, 6, 1, 0};
  }

  // Draws cell `frame` of the explosion of a slot-0 enemy at (x, y).
  static void DrawExplosionFrame(const FamilyDef& f, float x, float y, int frame) {
    PlaceLive(f, x, y);
    f.table[0].dying = 1;
    f.table[0].explodeFrame = frame;
    Family_ExplodeStep(f, 0);
  }
};

// Whether BomSound has just been started from its beginning.
bool BomSoundJustStarted() {
  plat::headless::VoiceState voice;
  return plat::headless::GetVoiceState(SoundObjectTable[BomSound].mixes[0].buffer, voice) && voice.playing &&
         voice.position == 0;
}

// Two passes of F cells, one explosion step per draw, the explosion sound
// starting on the first cell of each; at the end the slot is free and
// parked, with noHit and the lock mark as the family says.
TEST_F(FamilyExplosion, TwoPassesThenTheSlotIsFreeAndParked) {
  struct Case {
    const FamilyDef* family;
    int additiveEffects;
    int cellsPerPass;
    bool stops;
    bool clearsNoHit;
    LockOnTarget lockAtEnd;  // locked 1: the family has no mark
  } cases[] = {
      {&Szak10Family, 1, 10, true, true, {0, 0, 1, 0}},   {&Szak10Family, 0, 10, true, true, {0, 0, 1, 0}},
      {&Szak3Family, 0, 8, false, true, {290, 500, 0, 0}}, {&Szak21AFamily, 1, 8, false, false, {290, 0, 0, 0}},
      {&Szak22BFamily, 1, 8, true, false, {290, 0, 0, 0}}, {&Szak30BFamily, 1, 8, true, false, {0, 0, 1, 0}},
      {&Szak30BFamily, 0, 8, false, false, {0, 0, 1, 0}},  {&Szak40AFamily, 1, 8, true, false, {290, 0, 0, 0}},
      {&Szak40AFamily, 0, 8, false, false, {290, 0, 0, 0}}, {&Szak13LFamily, 0, 8, true, true, {290, 0, 0, 0}},
      {&Szak52LFamily, 1, 8, false, false, {0, 0, 1, 0}},  {&Szak60Family, 0, 8, false, false, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family->name) + " with AdditiveEffects " + std::to_string(c.additiveEffects));
    AdditiveEffects = c.additiveEffects;
    PlaceLive(*c.family, 300, 200);
    Family_Hit(*c.family, 0);
    EnemyRecord& r = c.family->table[0];
    for (int step = 0; step < 2 * c.cellsPerPass; ++step) {
      ASSERT_TRUE(Family_IsExploding(*c.family, 0)) << "step " << step;
      EXPECT_EQ(r.explodeFrame, step % c.cellsPerPass);
      EXPECT_EQ(r.explodeCycle, step / c.cellsPerPass);
      plat::headless::RenderAudioMs(5);
      Family_ExplodeStep(*c.family, 0);
      EXPECT_EQ(BomSoundJustStarted(), step % c.cellsPerPass == 0) << "step " << step;
      if (step + 1 < 2 * c.cellsPerPass) {
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.vx, c.stops ? 0 : 30);
        EXPECT_EQ(r.vy, c.stops ? 0 : 40);
      }
    }
    EXPECT_FALSE(Family_IsExploding(*c.family, 0));
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.dying, 0);
    EXPECT_EQ(r.explodeFrame, 0);
    EXPECT_EQ(r.explodeCycle, 0);
    EXPECT_EQ(r.x, -500);
    EXPECT_EQ(r.y, 2550);
    EXPECT_EQ(r.noHit, c.clearsNoHit ? 0 : 1);
    if (c.family->lock.table) {
      EXPECT_EQ(c.family->lock.table[0].x, c.lockAtEnd.x);
      EXPECT_EQ(c.family->lock.table[0].y, c.lockAtEnd.y);
      EXPECT_EQ(c.family->lock.table[0].locked, c.lockAtEnd.locked);
    }
  }
}

// A slot hit again before its draw, or while it explodes, still explodes
// once, for exactly 2F frames.
TEST_F(FamilyExplosion, HitsWhileExplodingDoNotRestartIt) {
  PlaceLive(Szak1LFamily, 300, 200);
  Szak1L_Hit(0);
  Szak1L_Hit(0);
  int draws = 0;
  while (Family_IsExploding(Szak1LFamily, 0) && draws < 100) {
    if (draws == 5 || draws == 12) Szak1L_Hit(0);  // while it explodes
    Family_ExplodeStep(Szak1LFamily, 0);
    ++draws;
  }
  EXPECT_EQ(draws, 16);
}

// Leaving the field during the explosion: a family whose explosion needs
// the slot active stops exploding at once and keeps dying 1; the others
// play on at the park point and end there.
TEST_F(FamilyExplosion, LeavingTheFieldStopsOnlyTheExplosionsThatNeedTheSlot) {
  for (const FamilyDef* f : {&Szak21AFamily, &Szak10Family}) {
    SCOPED_TRACE(f->name);
    PlaceLive(*f, 300, 200);
    Family_Hit(*f, 0);
    for (int i = 0; i < 3; ++i) Family_ExplodeStep(*f, 0);
    Family_ParkOnMove(*f, 0);
    EXPECT_EQ(f->table[0].dying, 1);
    EXPECT_EQ(Family_IsExploding(*f, 0), !f->explosion.needsActive);
  }
  EXPECT_EQ(ExplodeToEnd(Szak10Family, 0), 17);
  EXPECT_EQ(Szak10[0].dying, 0);
}

// One piece as the back buffer should show it: a cell of a picture copied
// with its top-left corner at (x, y).
struct Placed {
  int object;
  int left, size;
  int x, y;
};

// Checks pieces drawn in this order over a black back buffer: every non-key
// pixel of a piece that no later piece covers shows in place, compared in
// the bits `mask` keeps.
void ExpectPieces(const std::vector<Placed>& pieces, uint16_t mask = 0xFFFF) {
  int compared = 0, wrong = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Placed& p = pieces[i];
    plat::Surface* source = SpriteObjectTable[p.object].surface;
    uint16_t key = 0, high = 0;
    plat::GetColorKey(source, &key, &high);
    for (int v = 0; v < p.size; ++v)
      for (int u = 0; u < p.size; ++u) {
        int x = p.x + u, y = p.y + v;
        if (x < ClipRect.left || x >= ClipRect.right || y < ClipRect.top || y >= ClipRect.bottom) continue;
        bool covered = false;
        for (size_t j = i + 1; j < pieces.size(); ++j) {
          const Placed& q = pieces[j];
          covered |= x >= q.x && x < q.x + q.size && y >= q.y && y < q.y + q.size;
        }
        uint16_t s = PixelAt(source, p.left + u, v);
        if (covered || s == key) continue;
        ++compared;
        wrong += (PixelAt(BackBuffer, x, y) & mask) != (s & mask);
      }
  }
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(wrong, 0) << "of " << compared << " pixels";
}

// Pieces land at the truncated corner, the debris flying outward by (a, b)
// per frame from (x + 20, y + 20), and the rings at their fixed offsets.
TEST_F(FamilyExplosion, PiecesLandWhereTheFramePutsThem) {
  AdditiveEffects = 0;
  DrawExplosionFrame(Szak6AFamily, 300.9f, 200.7f, 3);
  const int z2 = SpriteAssets::ZBAK2B, z3 = SpriteAssets::ZBAK3B, debris = SpriteAssets::ZBAK6B;
  ExpectPieces({{z2, 240, 80, 300, 200},
                     {debris, 120, 40, 300 + 20 - 15, 200 + 20 - 15},
                     {debris, 120, 40, 300 + 20 + 18, 200 + 20 + 18},
                     {debris, 120, 40, 300 + 20 - 18, 200 + 20 + 12}});

  qzDraw::Clear();
  AdditiveEffects = 1;  // the ring never consults it
  DrawExplosionFrame(Szak52LFamily, 250, 100, 6);
  ExpectPieces({{z2, 480, 80, 225, 135},
                     {z3, 480, 80, 385, 135},
                     {z2, 480, 80, 305, 55},
                     {z2, 480, 80, 305, 215},
                     {z2, 480, 80, 248, 78},
                     {z2, 480, 80, 362, 78},
                     {z3, 480, 80, 248, 192},
                     {z3, 480, 80, 362, 192}});
}

// In the additive mode a cell added to a black back buffer shows as it is
// (the blend adds five bits per channel: green's lowest bit is not kept);
// with AdditiveEffects neither 0 nor 1 nothing is drawn, yet the explosion
// runs its course.
TEST_F(FamilyExplosion, TheEffectsSettingChoosesThePieces) {
  AdditiveEffects = 1;
  DrawExplosionFrame(Szak1LFamily, 400, 300, 2);
  ExpectPieces({{SpriteAssets::ZBAK2B, 160, 80, 400, 300}}, kFiveBitChannels);

  qzDraw::Clear();
  AdditiveEffects = 2;
  PlaceLive(Szak1LFamily, 400, 300);
  Szak1L_Hit(0);
  EXPECT_EQ(ExplodeToEnd(Szak1LFamily, 0), 16);
  EXPECT_EQ(LitPixels(BackBuffer, 380, 280, 500, 400), 0);
}

}  // namespace
}  // namespace enemytest

// The draw of the crossing families: bodies, flames, spinning bodies and lock
// marks on the back buffer, what a free slot and an exploding one show, and
// how the explosion and the move meet over whole frames.
#include "crossing_test_support.h"
#include "engine/qz_rotate.h"
#include "game/screen_layout.h"
#include "support/game_fixture.h"

namespace crossingtest {
namespace {

class CrossingDraw : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ClearAll();
    AdditiveEffects = 1;
    FrameDelta = 0;
    PlayerX = 400;
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
    qzDraw::Clear();
  }
  void TearDown() override {
    AdditiveEffects = 1;
    FrameDelta = 0;
    GameFixture::TearDown();
  }
  void Restart() {
    ClearAll();
    qzDraw::Clear();
  }
};

// A live enemy at (300.7, 200.9) draws its pictures with their corners at
// whole pixels from (300, 200), in its own order; a flame shows the cell the
// slot's animFrame names, both flames of one enemy the same, and the cell
// steps once per draw, back to 0 after 19.
TEST_F(CrossingDraw, BodiesAndFlamesLandAtTheTruncatedCorner) {
  const int fire1 = SpriteAssets::ZFIRE1, fire2 = SpriteAssets::ZFIRE2;
  struct Case {
    const FamilyDef* family;
    int animBefore, animAfter;
    std::vector<Placed> copies;
  } cases[] = {
      {&Szak10Family, 0, 1, {{SpriteAssets::SZAK10, 0, 0, 70, 80, 300, 200}, {fire1, 0, 0, 20, 70, 325, 145}}},
      {&Szak9Family,
       19,
       0,
       {{fire2, 380, 0, 20, 70, 305, 146}, {fire2, 380, 0, 20, 70, 355, 146}, {SpriteAssets::SZAK9, 0, 0, 80, 80, 300, 200}}},
      {&Szak12Family,
       7,
       8,
       {{fire2, 140, 0, 20, 70, 301, 154}, {fire2, 140, 0, 20, 70, 359, 154}, {SpriteAssets::SZAK12, 0, 0, 80, 100, 300, 200}}},
      {&Szak1LFamily, 5, 5, {{SpriteAssets::SZAK1, 0, 0, 60, 60, 300, 200}}},
      {&Szak1RFamily, 0, 0, {{SpriteAssets::SZAK1, 0, 0, 60, 60, 300, 200}}},
      {&Szak3Family, 0, 0, {{SpriteAssets::SZAK3, 0, 0, 80, 100, 300, 200}}},
      {&Szak4Family, 0, 0, {{SpriteAssets::SZAK4, 0, 0, 100, 120, 300, 200}}},
      {&Szak13RFamily, 0, 0, {{SpriteAssets::SZAK13, 0, 0, 80, 60, 300, 200}}},
      {&Szak52LFamily, 0, 0, {{SpriteAssets::SZAK52, 0, 0, 200, 160, 300, 200}}},
      {&Szak52RFamily, 0, 0, {{SpriteAssets::SZAK52, 0, 0, 200, 160, 300, 200}}},
      {&Szak21BFamily, 0, 0, {{SpriteAssets::SZAK21, 0, 0, 90, 90, 300, 200}}},
      {&Szak21CFamily, 0, 0, {{SpriteAssets::SZAK21, 0, 0, 90, 90, 300, 200}}},
      {&Szak22AFamily, 0, 0, {{SpriteAssets::SZAK22, 0, 0, 90, 90, 300, 200}}},
      {&Szak22CFamily, 0, 0, {{SpriteAssets::SZAK22, 0, 0, 90, 90, 300, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    Restart();
    EnemyRecord& r = PlaceLive(*c.family, 0, 300.7f, 200.9f);
    r.animFrame = c.animBefore;
    Of(*c.family).draw();
    ExpectCopies(c.copies);
    EXPECT_EQ(r.animFrame, c.animAfter);
  }
}

// A spinning body is the 79x79 picture turned to the slot's angle into the
// square at its corner; the angle then grows by 7 and starts again at 0 from
// 360 on. Free slots turn as well, out of sight.
TEST_F(CrossingDraw, SpinningBodiesTurnSevenDegreesPerDraw) {
  for (const FamilyDef* f : {&Szak6AFamily, &Szak6BFamily, &Szak6CFamily, &Szak6LFamily, &Szak6RFamily}) {
    SCOPED_TRACE(f->name);
    for (int angle : {0, 14, 350, 353, 357}) {
      Restart();
      EnemyRecord& r = PlaceLive(*f, 0, 300.7f, 200.9f);
      r.angle = angle;
      f->table[1].angle = angle;
      Of(*f).draw();
      std::vector<uint16_t> drawn = FieldPixels();
      EXPECT_EQ(r.angle, angle + 7 >= 360 ? 0 : angle + 7);
      EXPECT_EQ(f->table[1].angle, r.angle) << "a free slot turns too";
      qzDraw::Clear();
      qzDraw::BlitRotate(300, 200, 379, 279, angle, SpriteAssets::SZAK6, 0, 0, 79, 79);
      EXPECT_GT(LitPixels(), 1000);
      EXPECT_TRUE(drawn == FieldPixels()) << "angle " << angle;
    }
  }
}

// With every slot free, nothing reaches the field. The families whose body
// needs a live enemy leave their free slots untouched; the others draw them
// at the park point and keep their flames and spins running.
TEST_F(CrossingDraw, FreeSlotsShowNothing) {
  struct Case {
    const FamilyDef* family;
    bool turnsOrBurns;
  } cases[] = {
      {&Szak10Family, true},   {&Szak3Family, false},   {&Szak4Family, false},   {&Szak1LFamily, false},
      {&Szak1RFamily, false},  {&Szak6AFamily, true},   {&Szak6BFamily, true},   {&Szak6CFamily, true},
      {&Szak9Family, true},    {&Szak12Family, true},   {&Szak6LFamily, true},   {&Szak6RFamily, true},
      {&Szak13LFamily, false}, {&Szak13RFamily, false}, {&Szak52LFamily, false}, {&Szak52RFamily, false},
      {&Szak21AFamily, false}, {&Szak21BFamily, false}, {&Szak21CFamily, false}, {&Szak22AFamily, false},
      {&Szak22BFamily, false}, {&Szak22CFamily, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    Restart();
    // A lock left on a free slot shows no mark and does not follow it.
    if (c.family->lock.table) c.family->lock.table[0] = {200, 300, 1, 0};
    std::vector<EnemyRecord> before(c.family->table, c.family->table + c.family->capacity);
    Of(*c.family).draw();
    EXPECT_EQ(LitPixels(), 0);
    bool changed = false;
    for (int i = 0; i < c.family->capacity; ++i) changed |= !SameRecord(c.family->table[i], before[i]);
    EXPECT_EQ(changed, c.turnsOrBurns);
    if (c.family->lock.table) {
      EXPECT_EQ(c.family->lock.table[0].x, 200);
      EXPECT_EQ(c.family->lock.table[0].y, 300);
    }
  }
}

// A live, marked enemy carries its lock mark at its own offset and draws
// the mark over its body; an unmarked or exploding one leaves the entry
// where it is. The A and B wave families write into their pair's one table.
TEST_F(CrossingDraw, AMarkedEnemyCarriesItsLockMark) {
  struct Case {
    const FamilyDef* family;
    LockOnTarget* table;
    int ox, oy;
  } cases[] = {
      {&Szak3Family, Szak3LockOnTargets, 10, 20},     {&Szak4Family, Szak4LockOnTargets, 20, 30},
      {&Szak6LFamily, Szak6LLockOnTargets, 10, 10},   {&Szak6RFamily, Szak6RLockOnTargets, 10, 10},
      {&Szak13LFamily, Szak13LLockOnTargets, 10, 10}, {&Szak13RFamily, Szak13RLockOnTargets, 10, 10},
      {&Szak21AFamily, Szak21ALockOnTargets, 15, 15}, {&Szak21BFamily, Szak21ALockOnTargets, 15, 15},
      {&Szak22AFamily, Szak22ALockOnTargets, 15, 15}, {&Szak22BFamily, Szak22ALockOnTargets, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    Restart();
    PlaceLive(*c.family, 0, 300.7f, 200.9f);
    PlaceLive(*c.family, 1, 400, 100);
    c.table[0] = {1, 2, 1, 0};
    c.table[1] = {3, 4, 0, 0};
    Of(*c.family).draw();
    EXPECT_EQ(c.table[0].x, 300 + c.ox);
    EXPECT_EQ(c.table[0].y, 200 + c.oy);
    EXPECT_EQ(c.table[0].locked, 1);
    EXPECT_EQ(c.table[1].x, 3) << "an unmarked enemy's entry stays";

    Restart();
    EnemyRecord& r = PlaceLive(*c.family, 0, 300, 200);
    r.dying = 1;
    c.table[0] = {1, 2, 1, 0};
    Of(*c.family).draw();
    EXPECT_EQ(c.table[0].x, 1) << "an exploding enemy shows no mark";
  }
  // Where the mark lands on the back buffer: over the body.
  Restart();
  PlaceLive(Szak13LFamily, 0, 300.7f, 200.9f);
  Szak13LLockOnTargets[0] = {0, 0, 1, 0};
  Szak13L_Draw();
  ExpectCopies({{SpriteAssets::SZAK13, 0, 0, 80, 60, 300, 200}, {SpriteAssets::ROCK1, 0, 0, 60, 60, 310, 210}});
}

// An exploding enemy shows its explosion step and nothing of its body: no
// flame, no spin, no mark, and its flame cell and angle stay. A family whose
// explosion needs a live slot shows nothing for a freed, dying slot.
TEST_F(CrossingDraw, AnExplodingEnemyShowsOnlyItsExplosion) {
  for (const FamilyDef* f :
       {&Szak10Family, &Szak3Family, &Szak4Family, &Szak1LFamily, &Szak1RFamily, &Szak6AFamily, &Szak6BFamily,
        &Szak6CFamily, &Szak9Family, &Szak12Family, &Szak6LFamily, &Szak6RFamily, &Szak13LFamily, &Szak13RFamily,
        &Szak52LFamily, &Szak52RFamily, &Szak21AFamily, &Szak21BFamily, &Szak21CFamily, &Szak22AFamily,
        &Szak22BFamily, &Szak22CFamily}) {
    SCOPED_TRACE(f->name);
    auto place = [f] {
      EnemyRecord& r = PlaceLive(*f, 0, 300.7f, 200.9f, 30, 40);
      r.dying = 1;
      r.explodeFrame = 2;
      r.animFrame = 6;
      r.angle = 21;
      if (f->lock.table) f->lock.table[0] = {1, 2, 1, 0};
      return &r;
    };
    Restart();
    EnemyRecord* r = place();
    Of(*f).draw();
    std::vector<uint16_t> drawn = FieldPixels();
    EnemyRecord after = *r;
    EXPECT_EQ(after.explodeFrame, 3);
    EXPECT_EQ(after.animFrame, 6);
    EXPECT_EQ(after.angle, 21);
    if (f->lock.table) {
      EXPECT_EQ(f->lock.table[0].x, 1);
    }

    Restart();
    r = place();
    Family_ExplodeStep(*f, 0);
    EXPECT_GT(LitPixels(), 500);
    EXPECT_TRUE(drawn == FieldPixels()) << "the draw shows the explosion step and nothing more";
    EXPECT_TRUE(SameRecord(*r, after));
  }
}

// Whole frames, Move then Draw, of an enemy hit near (300, 200): the
// families that stop stand still from their first explosion frame on
// (Szak6A's chase included); the others drift on with their speeds, and
// are freed at the end wherever they got to.
TEST_F(CrossingDraw, StoppingAndDriftingExplosionsOverWholeFrames) {
  struct Case {
    const FamilyDef* family;
    bool stops;
  } cases[] = {
      {&Szak10Family, true},  {&Szak6AFamily, true},   {&Szak6BFamily, true},  {&Szak9Family, true},
      {&Szak22BFamily, true}, {&Szak22CFamily, true},  {&Szak13LFamily, true}, {&Szak22AFamily, false},
      {&Szak21BFamily, false}, {&Szak52LFamily, false}, {&Szak3Family, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    Restart();
    PlayerX = 100;
    FrameDelta = 1.0f / 64;
    const Named& n = Of(*c.family);
    EnemyRecord& r = PlaceLive(*c.family, 0, 300, 200, 32, 64);
    c.family->table[0].vy = c.family == &Szak3Family ? -64 : 64;
    c.family->table[0].dying = 1;
    n.move();
    n.draw();
    float x = r.x, y = r.y;
    int frames = 1;
    while (r.dying == 1 && frames < 40) {
      n.move();
      n.draw();
      ++frames;
      if (r.dying == 1 && c.stops) {
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, y);
      }
    }
    EXPECT_EQ(frames, c.family == &Szak10Family ? 20 : 16);
    if (!c.stops) {
      EXPECT_EQ(r.active, 0);
      EXPECT_EQ(r.x, -500) << "the end of the explosion parks the slot";
    }
  }
}

// An enemy whose explosion needs a live slot and that drifts out of the
// field while exploding is freed by the move, and its explosion stops at
// once with dying still 1; the next spawn of the slot starts a fresh enemy.
// A Szak52L that sweeps out while exploding burns on out of sight until the
// end, unless the spawn takes the slot first.
TEST_F(CrossingDraw, ExplosionsThatLeaveTheField) {
  FrameDelta = 1.0f / 64;
  EnemyRecord& a = PlaceLive(Szak21AFamily, 0, 300, 599.5f, 0, 64);
  a.dying = 1;
  Szak21A_Draw();
  Szak21A_Move();
  EXPECT_EQ(a.active, 0);
  EXPECT_EQ(a.x, 355);
  int frame = a.explodeFrame;
  qzDraw::Clear();
  for (int i = 0; i < 5; ++i) {
    Szak21A_Draw();
    Szak21A_Move();
  }
  EXPECT_EQ(a.explodeFrame, frame);
  EXPECT_EQ(a.dying, 1);
  EXPECT_EQ(LitPixels(), 0);
  Szak21A_Spawn();
  EXPECT_EQ(a.active, 1);
  EXPECT_EQ(a.dying, 0);
  EXPECT_EQ(a.y, -90);

  EnemyRecord& s = PlaceLive(Szak52LFamily, 0, 300, 599.5f, 0, 64);
  s.dying = 1;
  Szak52L_Draw();
  Szak52L_Move();
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(s.x, -500);
  int draws = 1;
  while (s.dying == 1 && draws < 40) {
    Szak52L_Draw();
    Szak52L_Move();
    ++draws;
  }
  EXPECT_EQ(draws, 16) << "the explosion runs to its end at the park point";

  PlaceLive(Szak52LFamily, 0, 300, 599.5f, 0, 64).dying = 1;
  Szak52L_Draw();
  Szak52L_Move();
  Szak52L_Spawn();
  EXPECT_EQ(s.active, 1);
  EXPECT_EQ(s.dying, 0) << "the spawn cuts the old explosion off";
  EXPECT_EQ(s.y, -160);
}

}  // namespace
}  // namespace crossingtest

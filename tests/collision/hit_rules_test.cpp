// What a hit does: the enemy's or boss's hit operation, the score through
// the score rule (or straight onto the score for the small fighters' sub-shot
// hits), a boss's damage per weapon, which shots a hit ends, and the tough
// enemy that counts its contacts.
#include <string>

#include "collision_fixture.h"
#include "player/score.h"

namespace {

using collisiontest::Gun;

// Inside Szak10's box for every weapon when its corner is at (300, 250).
constexpr int kInX = 310, kInY = 250;

void PlaceEnemy(EnemyRecord& r, float x, float y) {
  r.x = x;
  r.y = y;
  r.active = 1;
}

struct ScoreCase {
  const char* name;
  EnemyRecord* target;  // corner at (300, 250); null: the scene-2 boss there
  Gun gun;
  int modeA, modeB;
  int startScore;
  int score;  // after the hit
};

const ScoreCase kScoreCases[] = {
    {"enemy hit in the title's mode", Szak10, Gun::Sub, 1, 0, 0, 100},
    {"second scoring mode", Szak10, Gun::Main, 2, 1, 0, 50},
    {"replay before the title's Enter: nothing", Szak10, Gun::Sub, 0, 0, 0, 0},
    {"other mode flag outside its range: nothing", Szak10, Gun::Volley, 1, 2, 0, 0},
    {"boss hit outside the scoring modes: nothing", nullptr, Gun::Sub, 0, 0, 0, 0},
    {"small fighter, sub shot: 20 in any mode", Szak21A, Gun::Sub, 0, 0, 0, 20},
    {"its mirror too", Szak22C, Gun::Sub, 3, 5, 0, 20},
    {"small fighter, main shot: through the rule", Szak22B, Gun::Main, 0, 0, 0, 0},
    {"capped", Szak10, Gun::Sub, 1, 0, ScoreCap - 50, ScoreCap},
    {"the direct 20 is capped as well", Szak21B, Gun::Sub, 0, 0, ScoreCap - 10, ScoreCap},
};

TEST_F(CollisionTest, HitsScoreThroughTheScoreRule) {
  for (const ScoreCase& c : kScoreCases) {
    SCOPED_TRACE(c.name);
    ParkField();
    ModeFlagA = c.modeA;
    ModeFlagB = c.modeB;
    Score = c.startScore;
    HiScore = 0;
    if (c.target) {
      PlaceEnemy(c.target[0], 300.0f, 250.0f);
    } else {
      collisiontest::BossOf(2).x = 230.0f;
      collisiontest::BossOf(2).y = 200.0f;
    }
    ShotAt(c.gun, kInX, kInY);
    PlayerShot_UpdateAndHit();
    EXPECT_EQ(c.target ? c.target[0].dying : collisiontest::BossOf(2).hitFlag, 1) << "not hit";
    EXPECT_EQ(Score, c.score);
    // The high score follows the score after every hit, scoring or not.
    EXPECT_EQ(HiScore, c.score);
  }
}

struct DamageCase {
  Gun gun;
  float frameDelta;
  float damage;
  bool shotGoesOn;
};

// A volley shot's frame must keep its path clock in a gap of its path.
const DamageCase kDamageCases[] = {
    {Gun::Sub, 0.02f, 2.0f, false},
    {Gun::Main, 0.03f, 3.0f, false},
    {Gun::Volley, 0.02f, 0.06f, true},
    {Gun::Volley, 0.03f, 0.09f, true},
};

TEST_F(CollisionTest, BossDamagePerWeaponTimesFrameDelta) {
  for (const BossDef* def : BossList) {
    BossState* boss = def->state;
    for (const DamageCase& c : kDamageCases) {
      SCOPED_TRACE(std::string(collisiontest::GunName(c.gun)) + " shot, " + def->name);
      ParkField();
      FrameDelta = c.frameDelta;
      boss->x = 200.0f;
      boss->y = 100.0f;
      boss->hp = 500.0f;
      ShotAt(c.gun, 300, 200);
      PlayerShot_UpdateAndHit();
      EXPECT_EQ(boss->hitFlag, 1);
      EXPECT_FLOAT_EQ(boss->hp, 500.0f - c.damage);
      EXPECT_EQ(ShotActive(c.gun), c.shotGoesOn);
    }
  }
}

// A boss keeps taking hits whatever its hit points; a shot it ended is
// still tested against the bosses after it in the same pass, and then is
// gone.
TEST_F(CollisionTest, ShotEndedByABossStillHitsTheLaterBosses) {
  collisiontest::BossOf(2).x = collisiontest::BossOf(3).x = 200.0f;
  collisiontest::BossOf(2).y = collisiontest::BossOf(3).y = 100.0f;
  collisiontest::BossOf(2).hp = -40.0f;
  ShotAt(Gun::Sub, 300, 200);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(collisiontest::BossOf(2).hitFlag, 1);
  EXPECT_EQ(collisiontest::BossOf(3).hitFlag, 1);
  EXPECT_EQ(Score, 100 + 250);
  EXPECT_FLOAT_EQ(collisiontest::BossOf(2).hp, -42.0f);
  EXPECT_FLOAT_EQ(collisiontest::BossOf(3).hp, 998.0f);
  EXPECT_FALSE(ShotActive(Gun::Sub));

  PlayerShot_UpdateAndHit();
  EXPECT_EQ(Score, 350);
  EXPECT_FLOAT_EQ(collisiontest::BossOf(3).hp, 998.0f);
}

TEST_F(CollisionTest, NoHitBossIsPassedOver) {
  collisiontest::BossOf(4).x = 200.0f;
  collisiontest::BossOf(4).y = 100.0f;
  collisiontest::BossOf(4).noHit = 1;
  ShotAt(Gun::Main, 300, 200);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(collisiontest::BossOf(4).hitFlag, 0);
  EXPECT_FLOAT_EQ(collisiontest::BossOf(4).hp, 1000.0f);
  EXPECT_EQ(Score, 0);
  EXPECT_TRUE(ShotActive(Gun::Main));
}

// An enemy goes on taking hits and giving points while it explodes, and a
// shot is not used up by enemies: it hits every one it touches, every frame.
TEST_F(CollisionTest, EnemiesAreHitOnEveryContactEvenWhileExploding) {
  PlaceEnemy(Szak3[1], 300.0f, 250.0f);
  Szak3[1].dying = 1;
  Szak3[1].explodeFrame = 5;
  PlaceEnemy(Szak1L[3], 305.0f, 255.0f);
  ShotAt(Gun::Sub, kInX, kInY);
  ShotAt(Gun::Volley, kInX, kInY, 7);
  for (int frame = 1; frame <= 3; ++frame) {
    VolleyShots[7].pathClock = collisiontest::kVolleyGapClock;  // held in place
    PlayerShot_UpdateAndHit();
    // Sub: Szak3 250 + Szak1L 100; volley: 250 + 50.
    EXPECT_EQ(Score, frame * (250 + 100 + 250 + 50)) << "frame " << frame;
  }
  EXPECT_EQ(Szak1L[3].dying, 1);
  EXPECT_EQ(Szak3[1].explodeFrame, 5) << "a hit only marks the slot";
  EXPECT_TRUE(ShotActive(Gun::Sub));
  EXPECT_TRUE(ShotActive(Gun::Volley, 7));
  EXPECT_EQ(Szak3[0].dying, 0);
  EXPECT_EQ(Szak3[2].dying, 0);
}

// Szak60 counts contacts from every weapon; the 25th and every later one
// hit it and score 500, the first 24 nothing.
TEST_F(CollisionTest, ToughEnemyGivesWayFromItsTwentyFifthContact) {
  PlaceEnemy(Szak60[0], 300.0f, 250.0f);
  const Gun guns[] = {Gun::Sub, Gun::Main, Gun::Volley};
  for (int contact = 1; contact <= 24; ++contact) {
    ShotAt(guns[contact % 3], 400, 300);
    PlayerShot_UpdateAndHit();
    ParkShots();
  }
  EXPECT_EQ(Szak60[0].hitCount, 24);
  EXPECT_EQ(Szak60[0].dying, 0);
  EXPECT_EQ(Score, 0);

  ShotAt(Gun::Main, 400, 300);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(Szak60[0].dying, 1);
  EXPECT_EQ(Score, 500);
  // Two contacts in one pass, by two weapons.
  ShotAt(Gun::Volley, 400, 300, 3);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(Szak60[0].hitCount, 27);
  EXPECT_EQ(Score, 1500);

  Szak60[0].noHit = 1;
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(Szak60[0].hitCount, 27) << "a noHit record counts no contact";
}

// The pass moves a shot first and tests it where it got to: one that left
// the top in this pass still hits there, and is gone from the next.
TEST_F(CollisionTest, ShotLeavingTheTopStillHitsInItsLastFrame) {
  PlaceEnemy(Szak10[0], 300.0f, -30.0f);
  SubShots[0] = PlayerShot{310, -55, 0, 10, 1};
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(SubShots[0].y, -65);
  EXPECT_EQ(SubShots[0].active, 0);
  EXPECT_EQ(Szak10[0].dying, 1);
  EXPECT_EQ(Score, 100);
  PlayerShot_UpdateAndHit();
  EXPECT_EQ(Score, 100);
}

}  // namespace

// What the weapons draw: the bomb's fragments, the family lasers' picture or
// lightning by ship type, and the missiles for ship type 1 only; and the
// sight corner that follows the ship.
#include "enemies/families/families.h"
#include "engine/qz_draw.h"
#include "game/sprite_assets.h"
#include "player/bomb.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "stages/common/boss_list.h"
#include "support/picture_checks.h"
#include "weapons/weapons_fixture.h"

namespace {

class WeaponDraw : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    qzDraw::Clear();
  }
  // Pixels of the back buffer in the area that are not black.
  static int Lit(int left, int top, int right, int bottom) {
    return LitPixels(SnapshotBackBuffer(), left, top, right, bottom);
  }
};

TEST_F(WeaponDraw, BombFragmentsShowTheirPictureAndParkedOnesNothing) {
  BombFragments[4] = {300, 200, 40, 1, 0};
  Bomb_Draw();
  const AreaMatch m = MatchArea(SnapshotBackBuffer(), 300, 200, SpriteAssets::FBOM1, 0, 0, 80, 80, ClipRect);
  EXPECT_GT(m.compared, 0);
  EXPECT_EQ(m.mismatches, 0);
  EXPECT_EQ(Lit(0, 0, 800, 600), m.compared) << "only the one fragment shows";
}

TEST_F(WeaponDraw, FamilyLasersShowThePictureForShipOneAndLightningForShipTwo) {
  struct Case {
    int shipType;
    bool picture, lightning;
  };
  for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    qzDraw::Clear();
    ShipType = c.shipType;
    PlayerX = 300;
    PlayerY = 450;
    Szak3LockOnTargets[1] = {280, 100, 1, 0};
    Szak3LockOnShots[1] = {400, 250, 1, 0, 0, -100, -300, 0, 600, 300};
    LockOnSzak3_Draw();
    const AreaMatch m = MatchArea(SnapshotBackBuffer(), 400, 250, SpriteAssets::FLZ01_l, 0, 0, 20, 60, ClipRect);
    EXPECT_EQ(m.compared > 0 && m.mismatches == 0, c.picture) << "ship type " << c.shipType;
    // The lightning runs from the ship's nose (y 490) to the mark's middle
    // (y 129): lines cross the rows in between.
    EXPECT_EQ(Lit(200, 140, 420, 240) > 0, c.lightning) << "ship type " << c.shipType;
  }
}

// Each boss group's drawing operation, and the ship types (as bits) for
// which it shows the laser picture and the lightning.
constexpr int kShip1 = 1 << 1, kShip2 = 1 << 2, kNoShip = 0, kEveryShip = 0xF;

struct BossLaserDraw {
  const char* name;
  int scene, side;
  void (*draw)();
  int pictureFor, lightningFor;
};

const BossLaserDraw kBossLaserDraws[] = {
    {"LockOnSc2BossL_Draw", 2, 0, LockOnSc2BossL_Draw, kShip1, kShip1},
    {"LockOnSc2BossR_Draw", 2, 1, LockOnSc2BossR_Draw, kShip1, kNoShip},
    {"LockOnSc4BossL_Draw", 4, 0, LockOnSc4BossL_Draw, kShip1, kShip1},
    {"LockOnSc4BossR_Draw", 4, 1, LockOnSc4BossR_Draw, kShip1, kNoShip},
    {"LockOnSc8BossL_Draw", 8, 0, LockOnSc8BossL_Draw, kShip1, kShip2},
    {"LockOnSc8BossR_Draw", 8, 1, LockOnSc8BossR_Draw, kShip1, kNoShip},
    {"LockOnSc5BossL_Draw", 5, 0, LockOnSc5BossL_Draw, kShip2, kShip1},
    {"LockOnSc5BossR_Draw", 5, 1, LockOnSc5BossR_Draw, kShip2, kNoShip},
    {"LockOnSc6BossL_Draw", 6, 0, LockOnSc6BossL_Draw, kShip1, kShip2},
    {"LockOnSc6BossR_Draw", 6, 1, LockOnSc6BossR_Draw, kShip1, kNoShip},
    {"LockOnSc7BossL_Draw", 7, 0, LockOnSc7BossL_Draw, kShip1, kShip2},
    {"LockOnSc7BossR_Draw", 7, 1, LockOnSc7BossR_Draw, kShip1, kNoShip},
    {"LockOnSc3BossL_Draw", 3, 0, LockOnSc3BossL_Draw, kNoShip, kShip1},
    // The scene-3 and scene-9 right groups visit their lasers and draw
    // nothing.
    {"LockOnSc3BossR_Draw", 3, 1, LockOnSc3BossR_Draw, kNoShip, kNoShip},
    {"LockOnSc9BossL_Draw", 9, 0, LockOnSc9BossL_Draw, kNoShip, kEveryShip},
    {"LockOnSc9BossR_Draw", 9, 1, LockOnSc9BossR_Draw, kNoShip, kNoShip},
};

TEST_F(WeaponDraw, BossLasersShowTheirGroupsPictureAndLightningByShipType) {
  for (const BossLaserDraw& d : kBossLaserDraws) {
    for (int shipType : {0, 1, 2, 3}) {
      Game_ResetStages();
      qzDraw::Clear();
      ShipType = shipType;
      PlayerX = 300;
      PlayerY = 450;
      const BossDef& boss = *Boss_OfScene(d.scene);
      LockOnTarget* marks = d.side == 0 ? boss.locks.left : boss.locks.right;
      marks[1] = {280, 100, 1, 0};
      BossLasers_Group(boss, d.side)[1] = {400, 250, 1, 0, 0, -100, -300, 0, 600, 300};
      d.draw();
      const bool picture = (d.pictureFor >> shipType) & 1, lightning = (d.lightningFor >> shipType) & 1;
      const AreaMatch m = MatchArea(SnapshotBackBuffer(), 400, 250, SpriteAssets::FLZ01_l, 0, 0, 20, 60, ClipRect);
      EXPECT_EQ(m.compared > 0 && m.mismatches == 0, picture) << d.name << " ship type " << shipType;
      // The lightning runs from the ship's nose (y 490) to 29 pixels in
      // from the mark's corner.
      EXPECT_EQ(Lit(200, 140, 420, 240) > 0, lightning) << d.name << " ship type " << shipType;
      EXPECT_EQ(Lit(300, 120, 320, 140) > 0, lightning) << d.name << " ship type " << shipType << ": the end";
      if (!picture && !lightning) {
        EXPECT_EQ(Lit(0, 0, 800, 600), 0) << d.name << " ship type " << shipType;
      }
    }
  }
}

TEST_F(WeaponDraw, MissilesShowForShipOneOnly) {
  for (int shipType : {1, 2}) {
    qzDraw::Clear();
    ShipType = shipType;
    Szak13RMissiles[2][9] = {350, 300, 1, 0, 0, 0, 50};
    MissileSzak13R_Draw();
    EXPECT_EQ(Lit(350, 300, 370, 320) > 0, shipType == 1) << "ship type " << shipType;
  }
}

TEST_F(WeaponsTest, TheSightCornerFollowsALiveShipAheadOfItsNose) {
  struct Case {
    int shipType, alive;
    int x, y;
  };
  const Case cases[] = {
      {1, 1, 300 - 290, 400 - 500}, {2, 1, 300 - 120, 400 - 270}, {3, 1, -500, 500}, {1, 0, -500, 500},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    ShipType = c.shipType;
    PlayerAlive = c.alive;
    PlayerX = 300.9f;
    PlayerY = 400.9f;
    LockOnSight_Follow();
    EXPECT_EQ(LockSightX, c.x) << "ship type " << c.shipType << " alive " << c.alive;
    EXPECT_EQ(LockSightY, c.y) << "ship type " << c.shipType << " alive " << c.alive;
  }
}

}  // namespace

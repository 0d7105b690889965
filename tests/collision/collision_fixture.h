// The field as the per-stage resets leave it, with hooks to put one shot at
// an exact point for the next collision pass and to place targets.
#pragma once
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "player/player_state.h"
#include "player/power_item.h"
#include "player/shot_tables.h"
#include "player/shot_update.h"
#include "player/shot_volley_table.h"
#include "stages/common/boss_list.h"
#include "support/game_fixture.h"

namespace collisiontest {

// The state block of the boss of a scene's stage.
inline BossState& BossOf(int scene) { return *Boss_OfScene(scene)->state; }

// Which weapon a shot belongs to.
enum class Gun { Sub, Main, Volley };

inline const char* GunName(Gun g) { return g == Gun::Sub ? "sub" : g == Gun::Main ? "main" : "volley"; }

// A frame length that moves a volley shot's path clock from kVolleyGapClock
// into the gap between its first two bands, so the shot stands still.
constexpr float kTestFrameDelta = 0.02f;
constexpr float kVolleyGapClock = 3.2f;

}  // namespace collisiontest

class CollisionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ParkField();
    ModeFlagA = 1;
    ModeFlagB = 0;
    Score = 0;
    HiScore = 0;
    FrameDelta = collisiontest::kTestFrameDelta;
    // The ship far from any item.
    PlayerX = 370.0f;
    PlayerY = 520.0f;
  }

  // Every enemy, boss, shot and the item out of play, as the stage resets
  // leave them; every boss with 1000 hit points.
  static void ParkField() {
    Game_ResetStages();
    for (const BossDef* boss : BossList) {
      boss->state->hp = 1000.0f;
      boss->state->hitFlag = boss->state->hitSeen = 0;
    }
  }

  static void ParkShots() {
    PlayerShots_Park();
    VolleyShots_Park();
  }

  // A shot of `gun` that this frame's pass tests at exactly (x, y): an
  // ordinary shot with no climb in a straight slot, a volley shot whose
  // path clock stands between two bands.
  static void ShotAt(collisiontest::Gun gun, int x, int y, int slot = 0) {
    using collisiontest::Gun;
    if (gun == Gun::Volley) {
      VolleyShots[slot] = VolleyShot{x, y, collisiontest::kVolleyGapClock, 1};
      return;
    }
    PlayerShot& s = (gun == Gun::Sub ? SubShots : MainShots)[slot];
    s = PlayerShot{x, y, 0, 0, 1};
  }

  static bool ShotActive(collisiontest::Gun gun, int slot = 0) {
    using collisiontest::Gun;
    if (gun == Gun::Volley) return VolleyShots[slot].active != 0;
    return (gun == Gun::Sub ? SubShots : MainShots)[slot].active != 0;
  }
};

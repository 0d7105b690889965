// A fixture for the aimed kinds: the shared bullet fixture (a new game as the
// resets leave it, the ship at a known place, a still clock) with the random
// sequence at a known place.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/families/families.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "support/angles.h"
#include "support/bullet_fixture.h"
#include "support/picture_checks.h"

namespace aimedtest {

// The shared bullet fixture with the random sequence at a known place.
class AimedSets : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    qzRandom::Seed(5);
  }
};

}  // namespace aimedtest

// B, or joystick button 3, starts a bomb on its press, and only where a
// stage frame will run the bomb to its end.
#include "player/bomb.h"
#include "player/volley_fire.h"
#include "ship_driver.h"

namespace {

using namespace ship;

constexpr int kFirstStageScene = 2;
constexpr int kVolleyFrames = 147;

class BombKey : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    SceneNumber = kFirstStageScene;
    BombStock = 5;
    PlayerAlive = 1;
    Paused = 0;
  }

  // The ship's step, then the bomb's and the volley's, in a stage frame's
  // order.
  static void StageFrame() {
    Frame();
    if (BombActive == 1) Bomb_Fire();
    if (VolleyActive == 1) Player_FireVolley();
  }
};

TEST_F(BombKey, APressStartsOneBombAndHoldingDoesNotChainAnother) {
  Press({'B'});
  Frame();
  EXPECT_EQ(BombActive, 1);
  EXPECT_EQ(MainFireEnabled, 0);
  EXPECT_EQ(SubFireEnabled, 0);
  // The bomb ends while B is still held: no new bomb starts.
  BombActive = 0;
  MainFireEnabled = SubFireEnabled = 1;
  Frames(3);
  EXPECT_EQ(BombActive, 0);
  Release({'B'});
  Frames(2);
  Press({'B'});
  Frame();
  EXPECT_EQ(BombActive, 1) << "a new press starts the next one";
}

TEST_F(BombKey, JoystickButtonThreeStartsABomb) {
  Stick(kStickRest, kStickRest, 1u << 2);
  Frame();
  EXPECT_EQ(BombActive, 1);
}

TEST_F(BombKey, AnEmptyStockStartsNothing) {
  BombStock = 0;
  Press({'B'});
  Frame();
  EXPECT_EQ(BombActive, 0);
  EXPECT_EQ(MainFireEnabled, 1);
}

// In every scene the ship's step runs in, B starts a bomb only in a stage:
// there the bomb runs its course, spends one and gives the fire back.
// Anywhere else (the ending flies the ship too) the fire stays on and the
// stock stays as it was.
TEST_F(BombKey, StartsABombOnlyInTheStageScenes) {
  for (int scene = 0; scene <= 12; ++scene) {
    SCOPED_TRACE(scene);
    const bool stage = scene >= 2 && scene <= 9;
    Game_ResetForNewGame();
    SceneNumber = scene;
    Press({'B'});
    StageFrame();
    EXPECT_EQ(BombActive, stage ? 1 : 0);
    EXPECT_EQ(MainFireEnabled, stage ? 0 : 1);
    EXPECT_EQ(SubFireEnabled, stage ? 0 : 1);
    Release({'B'});
    for (int tick = 1; tick < BombLastTick; ++tick) StageFrame();
    EXPECT_EQ(BombStock, stage ? 4 : 5);
    EXPECT_EQ(BombActive, 0);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
  }
}

// B pressed during a special volley does nothing: the fire stays off to the
// volley's end, whether the press comes more than a bomb's length before
// that end or within it, and the stock is not touched.
TEST_F(BombKey, DoesNothingDuringASpecialVolley) {
  struct Case {
    int volleyFrame;  // the volley frame on which B is pressed
    bool joystick;
  } cases[] = {{1, false}, {kVolleyFrames - BombLastTick - 1, false}, {kVolleyFrames - BombLastTick + 1, false},
               {kVolleyFrames - 1, false}, {1, true}, {kVolleyFrames - 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "B on volley frame " << c.volleyFrame << (c.joystick ? " (joystick)" : ""));
    Game_ResetForNewGame();
    // Z and X start the volley once both read as held.
    Press({VkZ, VkX});
    Frames(2);
    Release({VkZ, VkX});
    ASSERT_EQ(VolleyActive, 1);
    for (int frame = 1; frame <= kVolleyFrames; ++frame) {
      if (frame == c.volleyFrame) {
        if (c.joystick) Stick(kStickRest, kStickRest, 1u << 2);
        else Press({'B'});
      }
      StageFrame();
      if (frame == c.volleyFrame + 1) {
        Stick(kStickRest, kStickRest, 0);
        Release({'B'});
      }
      if (frame == kVolleyFrames) break;
      ASSERT_EQ(VolleyActive, 1) << frame;
      EXPECT_EQ(BombActive, 0) << frame;
      EXPECT_EQ(MainFireEnabled, 0) << frame;
      EXPECT_EQ(SubFireEnabled, 0) << frame;
    }
    EXPECT_EQ(VolleyActive, 0);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
    EXPECT_EQ(BombStock, 5);
    for (int frame = 0; frame < BombLastTick; ++frame) StageFrame();
    EXPECT_EQ(BombStock, 5) << "no bomb started later from the press";
  }
}

}  // namespace

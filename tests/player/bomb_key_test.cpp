// B, or joystick button 3, starts a bomb on its press.
#include "player/bomb.h"
#include "ship_driver.h"

namespace {

using namespace ship;

class BombKey : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    BombStock = 5;
    PlayerAlive = 1;
    Paused = 0;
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

}  // namespace

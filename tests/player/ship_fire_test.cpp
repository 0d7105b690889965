// Fire triggers, the special volley's start, the game-over lock and the
// sideways sway of the wide background layers.
#include <vector>

#include "game/background_layers.h"
#include "player/ship_driver.h"

namespace ship {

namespace {

// The inputs a case holds down before its first frame; none of them is ever released within a
// case.
struct Controls {
  std::vector<int> keys;
  bool leftButton = false, rightButton = false;
  uint32_t stickButtons = 0;  // 0: no joystick
};

// Every key and button message is posted first and pumped once, so they all reach the window
// procedure before the next frame. The stick is centred, so only its buttons count, and it is
// plugged in only when some button is set.
void Apply(const Controls& c) {
  for (int k : c.keys) Post(plat::Msg::KeyDown, k);
  if (c.leftButton) Post(plat::Msg::LButtonDown);
  if (c.rightButton) Post(plat::Msg::RButtonDown);
  Pump();
  if (c.stickButtons) Stick(kStickRest, kStickRest, c.stickButtons);
}

}  // namespace

// Every held control is one cadence step per frame; counted over eight
// frames once the keys read as held.
TEST_F(ShipTest, EachHeldControlAdvancesItsWeaponsCadence) {
  // mainSteps and subSteps are the cadence steps each weapon's counter makes per frame, so a case
  // expects eight times as many over the counted frames.
  struct Case {
    const char* name;
    Controls controls;
    int shipType, gameOver, mainEnabled;
    int mainSteps, subSteps;  // per frame
  } cases[] = {
      {"Z", {{VkZ}}, 1, 0, 1, 1, 0},
      {"Shift", {{VkShift}}, 1, 0, 1, 1, 0},
      {"Z and Shift: twice the cadence", {{VkZ, VkShift}}, 1, 0, 1, 2, 0},
      {"left button", {{}, true}, 1, 0, 1, 1, 0},
      {"Shift and left button: one step", {{VkShift}, true}, 1, 0, 1, 1, 0},
      {"Z and left button", {{VkZ}, true}, 1, 0, 1, 2, 0},
      {"stick button 1", {{}, false, false, 0b01}, 1, 0, 1, 1, 0},
      {"stick button 1, Z and Shift", {{VkZ, VkShift}, false, false, 0b01}, 1, 0, 1, 3, 0},
      {"X", {{VkX}}, 1, 0, 1, 0, 1},
      {"Ctrl", {{VkControl}}, 1, 0, 1, 0, 1},
      {"X and Ctrl", {{VkX, VkControl}}, 1, 0, 1, 0, 2},
      {"right button", {{}, false, true}, 1, 0, 1, 0, 1},
      {"stick button 2", {{}, false, false, 0b10}, 1, 0, 1, 0, 1},
      {"Z and Ctrl: both weapons, no volley", {{VkZ, VkControl}}, 1, 0, 1, 1, 1},
      {"ship type 2 never fires", {{VkZ, VkControl}, true, true, 0b01}, 2, 0, 1, 0, 0},
      {"main fire off", {{VkZ, VkShift}, true, false, 0b01}, 1, 0, 0, 0, 0},
      {"game over: Z, X and Shift do nothing", {{VkZ, VkX, VkShift}}, 1, 1, 1, 0, 0},
      {"game over: Ctrl still fires", {{VkControl}}, 1, 1, 1, 0, 1},
      {"game over: the mouse buttons still fire", {{}, true, true}, 1, 1, 1, 1, 1},
      {"game over: the stick still fires", {{}, false, false, 0b01}, 1, 1, 1, 1, 0},
  };
  // Each case reruns SetUp and TearDown. That resets the headless platform and the key readers, so
  // the keys and buttons the previous case left down are up again.
  for (const auto& c : cases) {
    SetUp();
    ShipType = c.shipType;
    GameOver = c.gameOver;
    MainFireEnabled = c.mainEnabled;
    Apply(c.controls);
    // On this first frame the controls read as pressed, not held, so counting starts after it.
    Frame();
    const int main0 = MainFireCounter, sub0 = SubFireCounter;
    Frames(8);
    // For example, "stick button 1, Z and Shift" steps the main counter three times per frame, so
    // it gains 24 over the eight frames.
    EXPECT_EQ(MainFireCounter - main0, 8 * c.mainSteps) << c.name;
    EXPECT_EQ(SubFireCounter - sub0, 8 * c.subSteps) << c.name;
    // None of these combinations is a volley trigger, not even Z with Ctrl.
    EXPECT_EQ(VolleyActive, 0) << c.name;
    TearDown();
  }
}

// After the pressing frame, 100 held frames bring the main counter back round to 0, and the next
// frame makes it 1.
TEST_F(ShipTest, TheCadenceStartsOverAfterTwentyFiveShots) {
  Press({VkZ});
  Frames(101);  // the first frame only presses
  EXPECT_EQ(MainFireCounter, 0);
  Frame();
  EXPECT_EQ(MainFireCounter, 1);
}

// During a game over the arrow keys do not move the ship, but the stick at full deflection still
// moves it right and down.
TEST_F(ShipTest, AGameOverLocksTheArrowsButNotTheStick) {
  GameOver = 1;
  const float x0 = PlayerX, y0 = PlayerY;
  Press({VkLeft, VkUp});
  Frames(5);
  EXPECT_EQ(PlayerX, x0);
  EXPECT_EQ(PlayerY, y0);
  Stick(65535, 65535);
  Frames(5);
  EXPECT_GT(PlayerX, x0);
  EXPECT_GT(PlayerY, y0);
}

// The bomb and volley state is seeded with values other than 0, so a volley that starts shows by
// clearing them.
TEST_F(ShipTest, TheVolleyStartsFromEachOfItsTriggers) {
  struct Case {
    const char* name;
    Controls controls;
    bool doubleClick;
    bool starts;
  } cases[] = {
      {"X and Z", {{VkX, VkZ}}, false, true},
      {"Ctrl and Shift", {{VkControl, VkShift}}, false, true},
      {"left double-click", {}, true, true},
      {"stick buttons 1 and 2", {{}, false, false, 0b11}, false, true},
      {"X and Shift", {{VkX, VkShift}}, false, false},
      {"both mouse buttons", {{}, true, true}, false, false},
  };
  for (const auto& c : cases) {
    SetUp();
    BombActive = 1;
    BombTick = 9;
    VolleyCounter = 7;
    Apply(c.controls);
    Frame();  // the keys are pressed, not yet held
    // The double-click is posted between frames, the way the main loop pumps messages, so the
    // second frame sees it together with the held keys.
    if (c.doubleClick) {
      Post(plat::Msg::LButtonDblClk);
      Pump();
    }
    Frame();
    LeftDoubleClick = 0;  // as the main loop does after its frame
    EXPECT_EQ(VolleyActive, c.starts ? 1 : 0) << c.name;
    // A started volley clears the bomb and its own counter and switches both weapons off. As a
    // result, neither fire counter moved in the frame that started it.
    if (c.starts) {
      EXPECT_EQ(BombActive, 0) << c.name;
      EXPECT_EQ(BombTick, 0) << c.name;
      EXPECT_EQ(VolleyCounter, 0) << c.name;
      EXPECT_EQ(MainFireEnabled, 0) << c.name;
      EXPECT_EQ(SubFireEnabled, 0) << c.name;
      EXPECT_EQ(MainFireCounter + SubFireCounter, 0) << c.name;
    }
    TearDown();
  }
}

// Z held for one frame gives main counter 1. When the stick's buttons 1 and 2 start a volley in
// the next frame, Z, still held, adds no step.
TEST_F(ShipTest, AVolleyFromTheStickStopsTheKeyboardsFireInTheSameFrame) {
  Press({VkZ});
  Frames(2);
  ASSERT_EQ(MainFireCounter, 1);
  Stick(kStickRest, kStickRest, 0b11);
  Frame();
  EXPECT_EQ(VolleyActive, 1);
  EXPECT_EQ(MainFireCounter, 1);
}

// While a volley runs, no trigger from the keys or the stick restarts it: its counter stays at 40,
// and both weapons stay off.
TEST_F(ShipTest, ARunningVolleyIsNotStartedAgain) {
  VolleyActive = 1;
  VolleyCounter = 40;
  MainFireEnabled = SubFireEnabled = 0;
  Press({VkX, VkZ});
  Frames(3);
  Stick(kStickRest, kStickRest, 0b11);
  Frames(2);
  EXPECT_EQ(VolleyCounter, 40);
  EXPECT_EQ(MainFireCounter + SubFireCounter, 0) << "fire stays off while it runs";
}

// Steering left or right sets the sideways speed of every tile of the four
// 640-wide layers, 5 to 8; the other layers are left alone.
TEST_F(ShipTest, SteeringSwaysTheWideLayers) {
  // All sway speeds start at 0, so any value seen afterwards was set by the steps below.
  for (auto& layer : BgLayers)
    for (BgTile& t : layer) t.swaySpeed = 0;
  // The speeds that steering left gives to layers 5, 6, 7 and 8; steering right gives the same
  // speeds negated.
  const float left[] = {50, 55, 60, 65};
  Press({VkLeft});
  Frame();
  EXPECT_EQ(BgLayer(5)[0].swaySpeed, 0) << "only once the key is held";
  Frame();
  for (int n = 5; n <= 8; ++n) {
    EXPECT_EQ(BgLayer(n)[0].swaySpeed, left[n - 5]) << "layer " << n;
    // Checking the first and the last tile shows that the whole layer was set.
    EXPECT_EQ(BgLayer(n)[BgLayerTiles - 1].swaySpeed, left[n - 5]) << "layer " << n;
  }
  for (int n : {1, 2, 3, 4, 9}) EXPECT_EQ(BgLayer(n)[0].swaySpeed, 0) << "layer " << n;
  // With left still held, pressing right wins once it reads as held, so a second frame is needed
  // to see the speeds flip sign.
  Press({VkRight});
  Frames(2);
  for (int n = 5; n <= 8; ++n) EXPECT_EQ(BgLayer(n)[2500].swaySpeed, -left[n - 5]) << "layer " << n;
  Release({VkLeft, VkRight});
  Stick(0, kStickRest);
  // This tile is zeroed again, so any sway the stick caused would show here.
  BgLayer(5)[0].swaySpeed = 0;
  Frames(2);
  EXPECT_EQ(BgLayer(5)[0].swaySpeed, 0) << "the stick does not sway the layers";
}

}  // namespace ship

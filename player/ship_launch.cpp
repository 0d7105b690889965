/*
 * Plays the current ship type's launch sequence one frame per call: it draws the picture where the
 * previous frame left it, then moves it. It keeps the ship pinned at its launch place while the
 * picture is high enough, and retires the sequence once the picture is above the top.
 */
#include "player/ship_launch.h"

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "player/player_state.h"

ShipLaunchSequence ShipLaunches[ShipLaunchTypes];

namespace {

// Neither launch picture is among the loaded ones: both show sprite object 0.
constexpr int kUnloadedPicture = 0;

struct LaunchPicture {
  int width, height;
  float x;  // where it rises
};
constexpr LaunchPicture kLaunchPictures[ShipLaunchTypes] = {
    {.width = 440, .height = 380, .x = 100.0f},
    {.width = 480, .height = 390, .x = 80.0f},
};

constexpr float kParkX = -500.0f, kParkY = 2550.0f;
constexpr float kStartY = 480.0f;
constexpr int kHoldFrames = 10;
constexpr int kFastFromFrame = 180;
constexpr float kRiseSpeed = 160.0f, kFastExtraSpeed = 400.0f;  // pixels per second
constexpr float kShipPlacedAbove = 50.0f;
constexpr float kShipX = 290.0f, kShipY = 210.0f;
constexpr float kGoneAbove = -380.0f;
constexpr float kDoneX = -500.0f, kDoneY = -500.0f;

}  // namespace

void ShipLaunches_Park() {
  for (ShipLaunchSequence& s : ShipLaunches) s = {.counter = 0, .x = kParkX, .y = kParkY, .done = 0};
}

void ShipLaunch_Draw() {
  // Only types 1 and 2 have a sequence; type 1 uses index 0.
  if (ShipType < 1 || ShipType > ShipLaunchTypes) return;
  ShipLaunchSequence& s = ShipLaunches[ShipType - 1];
  const LaunchPicture& picture = kLaunchPictures[ShipType - 1];
  if (s.done != 0) return;
  // The picture is drawn before the step, so the first frame after a park draws it at (-500,
  // 2550), off the screen.
  qzDraw::Blit(static_cast<int>(s.x), static_cast<int>(s.y), kUnloadedPicture, 0, 0, picture.width,
               picture.height);
  s.counter += 1;
  s.x = picture.x;
  // Frames 1 to 10 hold it at y 480; from frame 11 it rises 160 pixels a second, and from frame
  // 180 it rises 560.
  if (s.counter <= kHoldFrames) s.y = kStartY;
  else s.y -= kRiseSpeed * FrameDelta;
  if (s.counter >= kFastFromFrame) s.y -= kFastExtraSpeed * FrameDelta;
  // On every frame the picture is above y 50, the ship is put back at (290, 210), overriding its
  // own movement.
  if (s.y < kShipPlacedAbove) {
    PlayerX = kShipX;
    PlayerY = kShipY;
  }
  // Once the sequence is done, nothing more is drawn until the next park.
  if (s.y < kGoneAbove) s = {.counter = 0, .x = kDoneX, .y = kDoneY, .done = 1};
}

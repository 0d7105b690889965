// The game-over pause runs on a wait timer, so it lasts the same wall-clock
// time at any frame rate. The timer is never disarmed: once a pause has run
// out it reads as over for good, and only GameOver (cleared by the next
// game's reset) keeps a later game from being sent back to the title.
#include "game/end_of_play.h"

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

float CaptionHeight;
int GameOverCountdown;
float GameOverClock;

namespace {

constexpr int kCaptionX = 170;
constexpr int kCaptionWidth = 300;
// The strip opens up and down from the middle of a 480-pixel-high screen, in
// both layouts.
constexpr int kCaptionCentreHeight = 480;
constexpr float kCaptionGrowth = 30.0f;  // pixels per second
constexpr int kCountdownWaitMs = 1000;
constexpr int kCountdownOverWaitMs = 3000;
constexpr float kClockToTitle = 30.0f;

constexpr int kTitleScene = 1;

// Back to the title on the next pass of the main loop: no transition and no
// reset; the title's Enter runs the resets of the next game.
void ReturnToTitle() {
  SceneNumber = kTitleScene;
  PreviousScene = 0;
}

// Each game over grows its caption from the middle line again.
void StartGameOver(int waitMs) {
  GameOver = 1;
  CaptionHeight = 0.0f;
  qzSound::StopMidi();
  qzSystem::SetWait(GameOverWait, waitMs);
}

}  // namespace

void GameOver_DrawCaption() {
  if (GameOver == 0) return;
  const int h = static_cast<int>(CaptionHeight);
  qzDraw::BlitStretch(kCaptionX, (kCaptionCentreHeight - h) / 2, SpriteAssets::MYMY, 81, 70, 136, 80,
                      kCaptionWidth, h);
  CaptionHeight += kCaptionGrowth * FrameDelta;
}

void Play_GameOverStep() {
  if (qzSystem::IsWaitOver(GameOverWait)) {
    if (GameOver != 0) {
      ReturnToTitle();
    } else if (ContinueDeclined == 1) {
      GameOverCountdown -= 1;
      if (GameOverCountdown == 0) {
        StartGameOver(kCountdownOverWaitMs);
      } else {
        qzSystem::SetWait(GameOverWait, kCountdownWaitMs);
      }
    }
  }
  if (GameOver == 0 && ContinueDeclined == 1 && Lives <= 0) {
    GameOverClock += FrameDelta;
    StartGameOver(GameOverPauseMs);
  }
  if (GameOverClock >= kClockToTitle) {
    GameOverClock = 0.0f;
    ReturnToTitle();
  }
}

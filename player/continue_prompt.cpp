// The prompt is drawn into the frame that opens it; the paused frames that
// follow present nothing, so it stays on the screen until the answer.
#include "player/continue_prompt.h"

#include "engine/qz_draw.h"
#include "engine/qz_globals.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "player/shot_tables.h"

namespace {

constexpr int kPromptX = 220, kPromptY = 190;
constexpr int kPromptWidth = 200, kPromptHeight = 100;
// Only the first half of the main-shot table is retired; the rest of the
// main shots, the sub shots and the volley fly on after a continue.
constexpr int kRetiredMainShots = 39;

}  // namespace

void ContinuePrompt_Check() {
  if (Lives > 0 || ContinuePrompt != 0) return;
  qzDraw::Blit(kPromptX, kPromptY, SpriteAssets::CONTINU1, 0, 0, kPromptWidth, kPromptHeight);
  ContinuePrompt = 1;
  Paused = 1;
  PlayerAlive = 0;
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  for (int i = 0; i < kRetiredMainShots; ++i) {
    MainShots[i].active = 0;
    MainShots[i].x = -500;
    MainShots[i].y = 500;
  }
}

void ContinuePrompt_Answer(int bombStock) {
  if (ContinuePrompt != 1 || Paused != 1) return;
  if (LastKey == 'Y') {
    Paused = 0;
    ContinuePrompt = 0;
    BombStock = bombStock;
    Lives = ContinueLives;
    Score = 0;
    PlayerRespawn = 1;
    PlayerAlive = 1;
  }
  if (LastKey == 'N') {
    Paused = 0;
    ContinueDeclined = 1;
  }
}

// Each figure is printed with a fixed field width and drawn character by
// character; a value wider than its field shows only its leading
// characters, and a negative lives or bomb figure is not shown at all. A
// minus sign leaves its cell empty.
#include "game/status_line.h"

#include <cstdio>

#include "engine/qz_draw.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

namespace {

constexpr int kLargeDigitWidth = 20, kLargeDigitHeight = 25;
constexpr int kSmallDigitY = 6;
constexpr int kSmallDigitStep = 10;
// Small digit d of the MYMY sheet sits at (8 + 7d, 70), 7x10.
constexpr int kSmallDigitLeft = 8, kSmallDigitWidth = 7, kSmallRowTop = 70, kSmallRowBottom = 80;
constexpr int kLivesLabelLeft = 200, kBombsLabelLeft = 170, kLabelWidth = 24;

// The digit strips hold '0' to '9' only: a minus sign (a negative high score
// read from the file) leaves its cell empty instead of copying from outside
// the strip.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void DrawLargeDigits(int value, int x) {
  char text[16];
  std::snprintf(text, sizeof text, "%09d", value);
  for (int i = 0; i < 9; ++i) {
    if (!IsDigit(text[i])) continue;
    const int d = text[i] - '0';
    qzDraw::Blit(x + kLargeDigitWidth * i, 0, SpriteAssets::SUJI09, kLargeDigitWidth * d, 0,
                 kLargeDigitWidth * d + kLargeDigitWidth, kLargeDigitHeight);
  }
}

void DrawSmallDigits(const char* format, int width, int value, int x) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  for (int i = 0; i < width; ++i) {
    if (!IsDigit(text[i])) continue;
    const int left = kSmallDigitLeft + kSmallDigitWidth * (text[i] - '0');
    qzDraw::Blit(x + kSmallDigitStep * i, kSmallDigitY, SpriteAssets::MYMY, left, kSmallRowTop,
                 left + kSmallDigitWidth, kSmallRowBottom);
  }
}

void DrawLabel(int left, int x) {
  qzDraw::Blit(x, kSmallDigitY, SpriteAssets::MYMY, left, kSmallRowTop, left + kLabelWidth, kSmallRowBottom);
}

}  // namespace

void Hud_DrawScore() {
  DrawLargeDigits(Score, ScreenLayout.statusScoreX);
  DrawSmallDigits("%09d", 9, HiScore, ScreenLayout.statusHiScoreX);
  if (Lives >= 0) DrawSmallDigits("%03d", 3, Lives, ScreenLayout.statusLivesX);
  if (BombStock >= 0) DrawSmallDigits("%02d", 2, BombStock, ScreenLayout.statusBombsX);
  DrawLabel(kBombsLabelLeft, ScreenLayout.statusBombsLabelX);
  DrawLabel(kLivesLabelLeft, ScreenLayout.statusLivesLabelX);
}

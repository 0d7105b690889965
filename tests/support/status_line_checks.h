// Shared by the 800x600 and 640x480 test programs: the status line's glyphs
// stand at the given positions, digit for digit.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/qz_draw.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "game/status_line.h"
#include "player/player_state.h"
#include "support/picture_checks.h"

// Gives each test program's own left x for every status-line field. The score sits on row 0 and
// every other field on row 6.
struct StatusLinePositions {
  int score, hiScore, livesLabel, lives, bombsLabel, bombs;
};

// A glyph cell of the screen shows exactly the source rectangle.
inline void ExpectGlyph(const PixelGrid& screen, int x, int y, int object, int left, int top, int width,
                        int height, const std::string& what) {
  // Requiring compared > 0 keeps a cell that is clipped away entirely from passing with zero
  // mismatches.
  const AreaMatch m = MatchArea(screen, x, y, object, left, top, left + width, top + height, ClipRect);
  EXPECT_GT(m.compared, 0) << what;
  EXPECT_EQ(m.mismatches, 0) << what;
  EXPECT_EQ(m.keyedNotBlack, 0) << what;
}

// A character that is no digit ('-') leaves its cell black.
inline void ExpectSmallDigits(const PixelGrid& screen, const std::string& text, int x, const char* what) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') {
      // A non-digit cell is 10 pixels wide from x + 10 × i. Rows 6 up to 16 must hold no lit
      // pixel.
      const int cell = x + 10 * static_cast<int>(i);
      EXPECT_EQ(LitPixels(screen, cell, 6, cell + 10, 16), 0) << what << " character " << i;
      continue;
    }
    const int d = text[i] - '0';
    // Digit d comes from the small strip at x 8 + 7 × d, row 70, as a 7 × 10 picture. For example,
    // '3' is read from x 29.
    ExpectGlyph(screen, x + 10 * static_cast<int>(i), 6, SpriteAssets::MYMY, 8 + 7 * d, 70, 7, 10,
                std::string(what) + " character " + std::to_string(i));
  }
}

// Every digit picture differs from every other, so a wrong digit shows.
inline void ExpectDistinctDigitPictures() {
  // Compares each pair a < b, which is 45 pairs per strip. ASSERT leaves this helper at the first
  // pair that look alike.
  for (int a = 0; a < 10; ++a) {
    for (int b = a + 1; b < 10; ++b) {
      // Large score digits are 20 × 25 cells laid side by side from x 0. The small ones use the
      // same layout as ExpectSmallDigits.
      ASSERT_TRUE(CellsDiffer(SpriteAssets::SUJI09, 20 * a, 0, 20 * b, 0, 20, 25)) << a << " " << b;
      ASSERT_TRUE(CellsDiffer(SpriteAssets::MYMY, 8 + 7 * a, 70, 8 + 7 * b, 70, 7, 10)) << a << " " << b;
    }
  }
}

inline void ExpectStatusLineAt(const StatusLinePositions& at) {
  ExpectDistinctDigitPictures();
  // Fixed widths: score and high score nine characters, lives three, bombs two, zero-padded.
  // Longer values keep their leading characters (1234567890 gives "123456789", 1000 lives gives
  // "100"). A negative high score puts '-' in the first of its nine cells. Negative lives or bombs
  // show nothing.
  struct Case {
    int score, hiScore, lives, bombs;
    const char *scoreText, *hiText, *livesText, *bombsText;  // "" : not shown
  } cases[] = {
      {1234, 500, 999, 5, "000001234", "000000500", "999", "05"},
      {987654321, 999999999, 0, 0, "987654321", "999999999", "000", "00"},
      {0, 1234567890, 1000, 100, "000000000", "123456789", "100", "10"},
      {42, 42, -8, -1, "000000042", "000000042", "", ""},
      {0, -77, 1, 1, "000000000", "-00000077", "001", "01"},
      {0, -2147483647, 1, 1, "000000000", "-21474836", "001", "01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score << " hi " << c.hiScore << " lives " << c.lives
                                      << " bombs " << c.bombs);
    Score = c.score;
    HiScore = c.hiScore;
    Lives = c.lives;
    BombStock = c.bombs;
    // Clears before each draw so pixels left by the previous case cannot pass or fail the
    // blank-cell checks.
    qzDraw::Clear();
    Hud_DrawScore();
    const PixelGrid screen = SnapshotBackBuffer();
    for (int i = 0; i < 9; ++i) {
      // Every score text here is all digits, so d stays within 0..9.
      const int d = c.scoreText[i] - '0';
      ExpectGlyph(screen, at.score + 20 * i, 0, SpriteAssets::SUJI09, 20 * d, 0, 20, 25,
                  "score character " + std::to_string(i));
    }
    ExpectSmallDigits(screen, c.hiText, at.hiScore, "high score");
    ExpectSmallDigits(screen, c.livesText, at.lives, "lives");
    ExpectSmallDigits(screen, c.bombsText, at.bombs, "bombs");
    // An empty text makes ExpectSmallDigits check nothing. The whole field must therefore be dark
    // here: three 10-pixel cells for lives, two for bombs.
    if (*c.livesText == 0) {
      EXPECT_EQ(LitPixels(screen, at.lives, 6, at.lives + 30, 16), 0);
    }
    if (*c.bombsText == 0) {
      EXPECT_EQ(LitPixels(screen, at.bombs, 6, at.bombs + 20, 16), 0);
    }
    // Both labels are 24 × 10 pictures on row 70 of the same sheet: lives at x 200, bombs at x
    // 170.
    ExpectGlyph(screen, at.livesLabel, 6, SpriteAssets::MYMY, 200, 70, 24, 10, "lives label");
    ExpectGlyph(screen, at.bombsLabel, 6, SpriteAssets::MYMY, 170, 70, 24, 10, "bombs label");
  }
}

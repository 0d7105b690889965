// The status line's pictures: the large score digits and the sheet of small
// pieces (small digits, game-over strip, star streaks, labels).

#include <string>

#include "painters.h"
#include "pixel_font.h"

namespace assetmaker {
namespace {

// Where the game copies each piece of the small-pieces sheet from; only the
// band y 70..80 is read.
constexpr int kBandTop = 70;
constexpr int kSmallDigitsLeft = 8;  // digit d at x 8 + 7d, 7 x 10
constexpr int kSmallDigitWidth = 7;
constexpr int kGameOverLeft = 81;  // 55 x 10, stretched to a tall caption
constexpr int kGameOverWidth = 55;
constexpr int kStreaksLeft = 139;  // kind k at x 139 + 3k, 3 x 10
constexpr int kStreakWidth = 3;
constexpr int kStreakKinds = 7;
constexpr int kBombLabelLeft = 170;  // 24 x 10, before the bomb stock
constexpr int kLivesLabelLeft = 200;  // 24 x 10, before the lives
constexpr int kPieceHeight = 10;

}  // namespace

void PaintDigits(Image& image, const AssetRow& row) {
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const Rgb top = Hsv(row.hue + 10, 0.35f, 1.0f), bottom = Hsv(row.hue - 15, 0.9f, 0.95f);
    const int y = (cell.height() - 3 * kGlyphHeight) / 2;
    DrawCaption(cell, y, std::to_string(index), 3,
                [=](float, float py) { return Mix(top, bottom, (py - y) / (3.0f * kGlyphHeight)); },
                Hsv(row.hue + 200, 0.6f, 0.3f));
  });
}

void PaintStatusSheet(Image& image, const AssetRow& row) {
  const int glyphTop = kBandTop + (kPieceHeight - kGlyphHeight) / 2;
  for (int d = 0; d < 10; ++d) {
    Canvas digit(image, kSmallDigitsLeft + kSmallDigitWidth * d, kBandTop, kSmallDigitWidth, kPieceHeight);
    DrawText(digit, 1, glyphTop - kBandTop, std::to_string(d), 1, Solid(Hsv(row.hue, 0.3f, 1.0f)));
  }
  Canvas gameOver(image, kGameOverLeft, kBandTop, kGameOverWidth, kPieceHeight);
  DrawText(gameOver, 1, glyphTop - kBandTop, "GAME OVER", 1,
           [](float, float y) { return Mix(Rgb{255, 220, 120}, Rgb{230, 40, 30}, y / kPieceHeight); });
  // Streak kinds from faint to bright, some tinted, so the star field has depth.
  static constexpr float kBrightness[kStreakKinds] = {0.35f, 0.5f, 0.65f, 0.8f, 1.0f, 0.6f, 0.9f};
  static constexpr float kSaturation[kStreakKinds] = {0.0f, 0.2f, 0.0f, 0.3f, 0.0f, 0.5f, 0.15f};
  for (int k = 0; k < kStreakKinds; ++k) {
    Canvas streak(image, kStreaksLeft + kStreakWidth * k, kBandTop, kStreakWidth, kPieceHeight);
    const Rgb colour = Hsv(row.hue + 30.0f * k, kSaturation[k], kBrightness[k]);
    for (int y = 1; y < kPieceHeight - 1; ++y) {
      const float fade = static_cast<float>(y) / (kPieceHeight - 1);  // tail at the top, head at the bottom
      streak.Set(1, y, colour * (0.3f + 0.7f * fade));
      if (y > kPieceHeight / 2) {
        streak.Set(0, y, colour * (0.25f * fade));
        streak.Set(2, y, colour * (0.25f * fade));
      }
    }
  }
  const Shader label = Solid(Rgb{255, 210, 90});
  Canvas bombs(image, kBombLabelLeft, kBandTop, 24, kPieceHeight);
  DrawText(bombs, 0, glyphTop - kBandTop, "BOMB", 1, label);
  Canvas lives(image, kLivesLabelLeft, kBandTop, 24, kPieceHeight);
  DrawText(lives, 0, glyphTop - kBandTop, "SHIP", 1, label);
}

}  // namespace assetmaker

// The menu pictures, the continue prompt and the ending picture.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "painters.h"
#include "pixel_font.h"
#include "random.h"

namespace assetmaker {
namespace {

const Rgb kShadow{40, 30, 70};
const Rgb kWhite{240, 240, 250};
const Rgb kKeyYellow{255, 220, 80};

// Letters from light at the top to a deeper tone at the bottom.
Shader Gradient(Rgb top, Rgb bottom, float y0, float height) {
  return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / height, 0.0f, 1.0f)); };
}

// A sparse star field and a double frame: the menus are keyed like every
// picture, so these are all that shows of them besides the text.
void DrawBackdrop(Canvas& canvas, const AssetRow& row) {
  Random random(row.stem);
  const int stars = canvas.width() * canvas.height() / 1500;
  for (int i = 0; i < stars; ++i) {
    const Point at{random.Range(10, canvas.width() - 10.0f), random.Range(10, canvas.height() - 10.0f)};
    AddGlow(canvas, at, random.Range(1.2f, 2.4f), Hsv(row.hue + random.Range(-40, 40), 0.3f, random.Range(0.4f, 1.0f)),
            1.0f);
  }
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  for (const float inset : {4.0f, 8.0f}) {
    const Shader line = Solid(Hsv(row.hue, 0.7f, inset < 5 ? 0.8f : 0.45f));
    FillCapsule(canvas, {inset, inset}, {w - inset, inset}, 0.8f, line);
    FillCapsule(canvas, {w - inset, inset}, {w - inset, h - inset}, 0.8f, line);
    FillCapsule(canvas, {w - inset, h - inset}, {inset, h - inset}, 0.8f, line);
    FillCapsule(canvas, {inset, h - inset}, {inset, inset}, 0.8f, line);
  }
}

// A key and what it does, in two aligned columns starting at x.
void DrawKeyLine(Canvas& canvas, int x, int y, std::string_view key, std::string_view action, int keyColumnChars,
                 int scale) {
  const int offset = std::max(1, scale / 2);
  const int actionX = x + keyColumnChars * kGlyphAdvance * scale;
  DrawText(canvas, x + offset, y + offset, key, scale, Solid(kShadow));
  DrawText(canvas, actionX + offset, y + offset, action, scale, Solid(kShadow));
  DrawText(canvas, x, y, key, scale, Solid(kKeyYellow));
  DrawText(canvas, actionX, y, action, scale, Solid(kWhite));
}

// Hues of the ships a screen shows, given in its style as "hue,hue,...".
std::vector<float> ShipHues(const AssetRow& row) {
  std::vector<float> hues;
  std::istringstream in(row.style);
  std::string hue;
  while (std::getline(in, hue, ',')) hues.push_back(std::stof(hue));
  return hues;
}

// The ship is painted on a picture of its own, so that its outline pass rims
// only the ship and not the backdrop's stars.
void DrawShipAt(Image& image, int left, int top, int scale, float hue) {
  Image ship(60 * scale, 70 * scale);
  Canvas shipCanvas(ship);
  DrawShip(shipCanvas, 0.0f, hue);
  Canvas target(image, left, top, ship.width(), ship.height());
  for (int y = 0; y < ship.height(); ++y) {
    for (int x = 0; x < ship.width(); ++x) {
      const Rgb p = ship.at(x, y);
      if (p.r + p.g + p.b > 0.0f) target.Set(x, y, p);
    }
  }
}

}  // namespace

void PaintTitle(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  DrawBackdrop(canvas, row);
  const int titleY = 80;
  DrawCaption(canvas, titleY, "Zor Vadin", 7, Gradient({255, 240, 150}, {255, 120, 40}, titleY, 7 * kGlyphHeight),
              kShadow);
  const float w = static_cast<float>(canvas.width());
  AddLineGlow(canvas, {w * 0.15f, 150}, {w * 0.85f, 150}, 3, Hsv(row.hue, 0.7f, 0.9f), 1.2f);
  DrawShipAt(image, (image.width() - 120) / 2, 200, 2, ShipHues(row).at(0));
  DrawCaption(canvas, 400, "PRESS ENTER", 3, Solid(kWhite), kShadow);
}

void PaintDifficulty(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  DrawBackdrop(canvas, row);
  DrawCaption(canvas, 45, "SELECT LEVEL", 4, Gradient({160, 230, 255}, {60, 140, 255}, 45, 28), kShadow);
  DrawKeyLine(canvas, 110, 125, "F1", "EASY", 4, 4);
  DrawKeyLine(canvas, 110, 180, "F2", "HARD", 4, 4);
  DrawCaption(canvas, 270, "OPTIONS", 3, Solid(Hsv(row.hue, 0.5f, 1.0f)), kShadow);
  DrawKeyLine(canvas, 50, 320, "SPACE", "BACKGROUND OFF", 7, 2);
  DrawKeyLine(canvas, 50, 350, "M", "MOUSE", 7, 2);
  DrawKeyLine(canvas, 50, 380, "K", "KEYBOARD", 7, 2);
  DrawKeyLine(canvas, 50, 410, "O", "NO DEATH", 7, 2);
}

void PaintShipSelect(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  DrawBackdrop(canvas, row);
  DrawCaption(canvas, 45, "SELECT SHIP", 4, Gradient({160, 230, 255}, {60, 140, 255}, 45, 28), kShadow);
  const std::vector<float> hues = ShipHues(row);
  static constexpr std::string_view kKeys[] = {"F5", "F6"};
  static constexpr std::string_view kNames[] = {"SHIP 1", "SHIP 2"};
  for (int i = 0; i < 2; ++i) {
    const int centre = image.width() / 4 + i * image.width() / 2;
    DrawShipAt(image, centre - 60, 130, 2, hues.at(i));
    Canvas column(image, centre - 100, 320, 200, 80);
    DrawCaption(column, 0, kKeys[i], 4, Solid(kKeyYellow), kShadow);
    DrawCaption(column, 42, kNames[i], 3, Solid(kWhite), kShadow);
  }
}

void PaintContinue(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // A dark panel, so the prompt reads over the frozen play screen.
  FillPolygon(canvas, {{6, 3}, {w - 6, 3}, {w - 3, 6}, {w - 3, h - 6}, {w - 6, h - 3}, {6, h - 3}, {3, h - 6}, {3, 6}},
              Solid(Hsv(row.hue + 180, 0.6f, 0.18f)));
  DrawCaption(canvas, 20, "CONTINUE?", 3, Gradient({255, 240, 160}, {255, 150, 50}, 20, 21), kShadow);
  DrawCaption(canvas, 58, "Y / N", 3, Solid(kWhite), kShadow);
}

void PaintEnding(Image& image, const AssetRow& row) {
  Canvas canvas(image);
  const float w = static_cast<float>(canvas.width());
  AddLineGlow(canvas, {w * 0.08f, 52}, {w * 0.92f, 52}, 3, Hsv(row.hue, 0.8f, 0.9f), 1.2f);
  DrawCaption(canvas, 18, "CONGRATULATIONS", 3, Gradient({255, 250, 190}, {255, 170, 60}, 18, 21), kShadow);
  DrawCaption(canvas, 64, "MISSION COMPLETE", 2, Solid(kWhite), kShadow);
}

}  // namespace assetmaker
